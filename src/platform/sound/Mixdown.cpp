/*
 * Mixes voices by adding each channel's output onto a silent buffer and clamping the sum at the
 * end. A channel pulls frames from its decoder, converts them to the output rate by interpolation
 * and moves its gain in small steps. It leaves the list when its clip runs out or its fade after a
 * stop is complete.
 */
#include "platform/sound/Mixdown.h"

namespace {

/// A jump in gain is heard as a click, so the full range is crossed in 5 ms.
constexpr float gainStep = 1 / (0.005f * Mixdown::frequency);

/// The Catmull-Rom curve between `b` and `c`.
float Interpolate(float a, float b, float c, float d, float t)
{
    return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

} // namespace

void Mixdown::Render(std::span<StereoFrame> frames)
{
    std::ranges::fill(frames, StereoFrame{});
    m_channels.remove_if([frames](Channel& channel) { return !channel.AddTo(frames); });
    for (auto& frame : frames)
        frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
}

Mixdown::Channel::Channel(std::shared_ptr<const Voice> voice)
    : m_voice(std::move(voice)), m_decoder(m_voice->clip.Data()),
      m_gain(m_voice->startTime > 0 || m_voice->stopped ? 0 : m_voice->gain.load())
{
    // Such a start lies in the middle of the sound, so the gain above begins at 0 and fades in.
    if (m_voice->startTime > 0)
        m_decoder.Seek(qRound64(m_voice->startTime * m_decoder.Frequency()));
}

bool Mixdown::Channel::AddTo(std::span<StereoFrame> frames)
{
    const bool stopped = m_voice->stopped;
    const float wantedGain = stopped ? 0 : m_voice->gain.load();
    // A clip at 22050 Hz has a pace of 0.5, so each of its frames spans two output frames.
    const double pace = double(m_decoder.Frequency()) / frequency;
    const auto& [a, b, c, d] = m_window;
    for (auto& frame : frames) {
        // The initial phase of 3 loads three frames, which puts the clip's first frame second in
        // the window and the output exactly on it.
        for (; m_phase >= 1; --m_phase) {
            if (!Advance())
                return false;
        }
        m_gain += std::clamp(wantedGain - m_gain, -gainStep, gainStep);
        frame.left += m_gain * Interpolate(a.left, b.left, c.left, d.left, float(m_phase));
        frame.right += m_gain * Interpolate(a.right, b.right, c.right, d.right, float(m_phase));
        m_phase += pace;
    }
    // A stopped voice stays until it has faded: from a gain of 1, 128 frames bring it to about
    // 0.42.
    return !stopped || m_gain > 0;
}

bool Mixdown::Channel::Advance()
{
    auto next = m_decoder.Next();
    // The window keeps the last frames across the rewind, so the curve runs smoothly through the
    // loop's seam.
    if (!next && m_voice->loop) {
        m_decoder.Seek(0);
        next = m_decoder.Next();
    }
    m_window = {m_window[1], m_window[2], m_window[3], next.value_or(StereoFrame{})};
    return next.has_value();
}
