#include "platform/sound/AudioClip.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sound/SoundDecoder.h"

Result<AudioClip> AudioClip::FromData(QByteArray data, QString name)
{
    const SoundDecoder decoder(data);
    if (!decoder.IsValid())
        return Error{"The data is not a sound that can be played", Error::Kind::DataProcessing};

    AudioClip clip;
    clip.m_sound =
        std::make_shared<Sound>(std::move(name), std::move(data), decoder.Frames(), decoder.Frequency());
    return clip;
}

AudioClip AudioClip::Load(const QString& resource)
{
    const QString path = Resources::Find(resource);
    const auto clip = FromData(Files::Read(path).value_or({}), resource.section('/', -1));
    if (!clip)
        qCCritical(logPlatform) << "No packaged sound is named" << resource;
    return clip.value_or({});
}
