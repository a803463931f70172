#pragma once

#include "platform/Result.h"

#include <memory>

/// A sound, kept as the bytes of its file and decoded while it plays. Copies share the bytes, and the last
/// one to go frees them. A default-constructed clip stands for no clip.
class AudioClip
{
public:
    AudioClip() = default;

    /// Reads MP3, WAV, AIFF, Ogg or FLAC, which it tells apart by their content.
    static Result<AudioClip> FromData(QByteArray data, QString name = {});
    /// One channel of samples from -1 to 1.
    static AudioClip FromSamples(const QList<float>& samples, int frequency, QString name);
    /// A packaged sound such as "Music/Quiz", named after its file. A missing one is logged and gives no
    /// clip.
    static AudioClip Load(const QString& resource);

    explicit operator bool() const { return bool(m_sound); }
    bool operator==(const AudioClip&) const = default;

    QString Name() const { return m_sound ? m_sound->name : QString(); }
    QByteArray Data() const { return m_sound ? m_sound->data : QByteArray(); }
    /// Per channel.
    qint64 Samples() const { return m_sound ? m_sound->samples : 0; }
    int Frequency() const { return m_sound ? m_sound->frequency : 0; }
    /// In seconds.
    double Length() const { return m_sound ? double(Samples()) / Frequency() : 0; }

private:
    struct Sound {
        QString name;
        QByteArray data;
        qint64 samples;
        int frequency;
    };

    std::shared_ptr<const Sound> m_sound;
};
