/*
 * Decodes a sound held in memory by giving libsndfile callbacks that read from a buffer instead of
 * a file. Next hands out one stereo frame at a time from a decoded block and refills the block
 * when it is used up. Check IsValid first, since Seek and Next use the opened file without testing
 * it.
 */
#include "platform/sound/SoundDecoder.h"

#include <mutex>

namespace {

constexpr sf_count_t framesPerBlock = 1024;

QBuffer& BytesOf(void* source)
{
    return *static_cast<QBuffer*>(source);
}

sf_count_t SeekBytes(sf_count_t offset, int whence, void* source)
{
    auto& bytes = BytesOf(source);
    const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? bytes.pos() : bytes.size();
    // Keeps the position inside the data: in 100 bytes, 20 past the end becomes 100.
    bytes.seek(std::clamp<qint64>(origin + offset, 0, bytes.size()));
    return bytes.pos();
}

SF_VIRTUAL_IO memoryAccess = {
    .get_filelen = [](void* source) -> sf_count_t { return BytesOf(source).size(); },
    .seek = SeekBytes,
    .read = [](void* target, sf_count_t count, void* source) -> sf_count_t {
        return BytesOf(source).read(static_cast<char*>(target), count);
    },
    .tell = [](void* source) -> sf_count_t { return BytesOf(source).pos(); },
};

} // namespace

SoundDecoder::SoundDecoder(QByteArray data) : m_data(std::move(data))
{
    // Opening is the one step in which libsndfile writes to variables that all threads share.
    static std::mutex opening;
    const std::scoped_lock lock(opening);
    m_bytes.open(QIODevice::ReadOnly);
    // libsndfile keeps the address of m_bytes, so a decoder must stay where it was built.
    m_file = sf_open_virtual(&memoryAccess, SFM_READ, &m_info, &m_bytes);
}

SoundDecoder::~SoundDecoder()
{
    if (m_file)
        sf_close(m_file);
}

bool SoundDecoder::IsValid() const
{
    // Callers divide by the rate and need a real length; SF_COUNT_MAX marks an unknown one.
    return m_file && m_info.samplerate > 0 && m_info.frames > 0 && m_info.frames != SF_COUNT_MAX;
}

void SoundDecoder::Seek(qint64 frame)
{
    sf_seek(m_file, std::clamp<qint64>(frame, 0, Frames()), SEEK_SET);
    // Marks the block as used up; otherwise Next would first hand out frames from the old
    // position.
    m_next = m_block.size();
}

std::optional<StereoFrame> SoundDecoder::Next()
{
    const int channels = m_info.channels;
    if (m_next == m_block.size()) {
        m_block.resize(framesPerBlock * channels);
        const sf_count_t read = sf_readf_float(m_file, m_block.data(), framesPerBlock);
        // A read of 300 stereo frames leaves 600 values. An error counts as no frames, which ends
        // the sound.
        m_block.resize(std::max<sf_count_t>(read, 0) * channels);
        m_next = 0;
        if (m_block.empty())
            return std::nullopt;
    }
    const size_t first = std::exchange(m_next, m_next + channels);
    // Mono goes to both sides, and channels beyond the second are left out.
    return StereoFrame{m_block[first], m_block[channels > 1 ? first + 1 : first]};
}
