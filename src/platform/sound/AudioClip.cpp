/*
 * Makes clips out of file bytes, raw samples or packaged sounds. All three ways end in FromData,
 * which opens a decoder just to check the bytes and to learn their length and rate; the clip then
 * keeps the bytes as they came.
 */
#include "platform/sound/AudioClip.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/sound/SoundDecoder.h"

#include <QDataStream>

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

AudioClip AudioClip::FromSamples(const QList<float>& samples, int frequency, QString name)
{
    constexpr qint16 floatFormat = 3, channels = 1, sampleSize = sizeof(float);
    // The width of each integer type is the width of its field in the WAV header.
    const auto size = qint32(samples.size() * sampleSize);
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // Without this the stream would write each float as eight bytes.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out.writeRawData("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format and 8 of data header, then
    // the samples.
    out << 36 + size;
    out.writeRawData("WAVEfmt ", 8);
    out << 16 << floatFormat << channels << frequency << frequency * sampleSize << sampleSize
        << qint16(8 * sampleSize);
    out.writeRawData("data", 4);
    out << size;
    for (const float sample : samples)
        out << sample;
    // An empty list has no frames, so it fails the check and gives no clip.
    return FromData(wav, std::move(name)).value_or({});
}

AudioClip AudioClip::Load(const QString& resource)
{
    const QString path = Resources::Find(resource);
    const auto clip = FromData(Resources::Read(path), resource.section('/', -1));
    if (!clip)
        qCCritical(logPlatform) << "No packaged sound is named" << resource;
    return clip.value_or({});
}
