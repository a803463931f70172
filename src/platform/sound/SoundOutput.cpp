/*
 * Looks the output up among the platform's services, with Loudspeaker as the default.
 */
#include "platform/sound/SoundOutput.h"

#include "platform/Platform.h"
#include "platform/sound/Loudspeaker.h"

SoundOutput& SoundOutput::Get()
{
    return Platform::Get().Service<SoundOutput, Loudspeaker>();
}
