#pragma once

#include "platform/sound/SoundOutput.h"

#include <QThread>

/// The device's sound output. It is opened and fed on a thread of its own, so that neither a slow sound
/// server holds up a screen nor a busy screen breaks up the sound. Without a device, voices are dropped.
class Loudspeaker : public SoundOutput
{
public:
    Loudspeaker();
    ~Loudspeaker() override;

    void Play(std::shared_ptr<const Voice> voice) override;

private:
    class Stream;

    QThread m_thread;
    Stream* m_stream;
};
