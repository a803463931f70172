#pragma once

#include "audio/AudioStrategy.h"

/// Keeps an audio source at the volume of its strategy's channel.
class CustomAudioSource : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AudioStrategy* audioStrategy MEMBER audioStrategy REQUIRED)
    Q_PROPERTY(AudioSource* audioSource MEMBER audioSource REQUIRED)

public:
    using Behaviour::Behaviour;

    QPointer<AudioStrategy> audioStrategy;
    QPointer<AudioSource> audioSource;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Follow();

    QMetaObject::Connection m_connection;
};
