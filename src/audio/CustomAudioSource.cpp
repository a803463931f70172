#include "audio/CustomAudioSource.h"

// Not left to `Start`: a sound played as its screen appears must already have the stored volume.
void CustomAudioSource::Awake()
{
    audioStrategy->EnsureAwake();
    m_connection = audioStrategy->EventConnecting(this, [this] { Follow(); });
    Follow();
}

void CustomAudioSource::OnDestroy()
{
    if (audioStrategy)
        audioStrategy->EventDisconnecting(m_connection);
}

void CustomAudioSource::Follow()
{
    if (audioStrategy && audioSource)
        audioStrategy->Listen(*audioSource);
}
