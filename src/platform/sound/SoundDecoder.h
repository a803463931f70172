#pragma once

#include <QBuffer>

#include <sndfile.h>

#include <optional>
#include <vector>

struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// Reads a sound file held in memory, frame after frame.
class SoundDecoder
{
public:
    explicit SoundDecoder(QByteArray data);
    ~SoundDecoder();
    Q_DISABLE_COPY_MOVE(SoundDecoder)

    bool IsValid() const;
    qint64 Frames() const { return m_info.frames; }
    int Frequency() const { return m_info.samplerate; }

    void Seek(qint64 frame);
    /// Nothing once the sound has ended. Mono goes to both sides; channels past the second are dropped.
    std::optional<StereoFrame> Next();

private:
    QByteArray m_data;
    QBuffer m_bytes{&m_data};
    SF_INFO m_info{};
    SNDFILE* m_file = nullptr;
    std::vector<float> m_block;
    size_t m_next = 0;
};
