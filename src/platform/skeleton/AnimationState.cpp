#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double mixSeconds = 0.15;
/// In which a held loop comes to its first pose, so that what rests is still a moment after.
constexpr double settleSeconds = 0.5;
} // namespace

double AnimationState::TrackEntry::AnimationTime() const
{
    return loop && animation->duration > 0 ? std::fmod(time, animation->duration)
                                           : std::min(time, animation->duration);
}

AnimationState::TrackEntry& AnimationState::SetAnimation(int track, const SkeletalAnimation& animation,
                                                         bool loop)
{
    Track& playing = m_tracks[track];
    playing.previous = std::exchange(playing.current, {.animation = &animation, .loop = loop});
    playing.mixLeft = playing.mixLength = playing.previous.animation ? mixSeconds : 0;
    playing.standAt = m_held && loop ? std::optional(0.0) : std::nullopt;
    return playing.current;
}

const AnimationState::TrackEntry* AnimationState::Current(int track) const
{
    const auto found = m_tracks.find(track);
    return found == m_tracks.end() ? nullptr : &found->second.current;
}

void AnimationState::Update(double seconds)
{
    for (auto& [index, track] : m_tracks) {
        track.current.time += seconds * track.current.timeScale;
        if (track.standAt)
            track.current.time = std::min(track.current.time, *track.standAt);
        track.mixLeft = std::max(0.0, track.mixLeft - seconds);
    }
}

void AnimationState::Hold(bool held)
{
    if (std::exchange(m_held, held) == held)
        return;
    for (auto& [index, track] : m_tracks) {
        TrackEntry& entry = track.current;
        if (!held || !entry.loop || entry.animation->duration <= 0) {
            // An animation that plays once ends by itself.
            track.standAt.reset();
            continue;
        }
        // A loop blends from where it is into its first pose, where its next round would begin, and stands
        // there: a round can be long, and the rest should not wait for its end.
        const double next = std::ceil(entry.time / entry.animation->duration) * entry.animation->duration;
        if (next > entry.time) {
            track.previous = entry;
            entry.time = next;
            track.mixLeft = track.mixLength = settleSeconds;
        }
        track.standAt = next;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const
{
    skeleton.SetToSetupPose();
    for (const auto& [index, track] : m_tracks) {
        Skeleton before = skeleton;
        skeleton.Pose(*track.current.animation, track.current.AnimationTime());
        if (track.mixLeft > 0) {
            before.Pose(*track.previous.animation, track.previous.AnimationTime());
            skeleton.MixWith(before, track.mixLeft / track.mixLength);
        }
    }
}

bool AnimationState::IsMoving() const
{
    return std::ranges::any_of(m_tracks, [](const auto& entry) {
        const Track& track = entry.second;
        if (track.mixLeft > 0)
            return true;
        return track.current.loop ? !track.Stands() : track.current.time < track.current.animation->duration;
    });
}
