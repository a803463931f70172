#pragma once

#include "platform/sound/SoundDecoder.h"
#include "platform/sound/SoundOutput.h"

#include <list>
#include <span>

/// Adds voices up into one stereo stream. It belongs to one thread.
class Mixdown
{
public:
    static constexpr int frequency = 44100;

    void Add(std::shared_ptr<const Voice> voice) { m_channels.emplace_back(std::move(voice)); }
    /// Writes the next stretch of the stream, and lets go of the voices that have ended.
    void Render(std::span<StereoFrame> frames);

private:
    class Channel
    {
    public:
        explicit Channel(std::shared_ptr<const Voice> voice);
        /// False once the voice has nothing more to add.
        bool AddTo(std::span<StereoFrame> frames);

    private:
        bool Advance();

        std::shared_ptr<const Voice> m_voice;
        SoundDecoder m_decoder;
        float m_gain;
        /// The output stands between the second and the third of these, `m_phase` of the way.
        std::array<StereoFrame, 4> m_window{};
        double m_phase = 3;
    };

    std::list<Channel> m_channels;
};
