#pragma once

#include "platform/skeleton/Skeleton.h"

#include <map>
#include <optional>

/// The animations playing on a skeleton, one per track. A higher track overrides the lower ones where it has
/// keys.
class AnimationState
{
public:
    struct TrackEntry {
        const SkeletalAnimation* animation = nullptr;
        bool loop = false;
        double timeScale = 1;
        double time = 0;

        double AnimationTime() const;
    };

    /// Replaces what the track plays, blending over a moment. The animation must outlive the state.
    TrackEntry& SetAnimation(int track, const SkeletalAnimation& animation, bool loop);
    const TrackEntry* Current(int track) const;

    void Update(double seconds);
    void Apply(Skeleton& skeleton) const;
    /// False once every track has come to rest.
    bool IsMoving() const;

    /// While held, a looping animation blends into its first pose within half a second and stands there, and
    /// one that starts meanwhile stands there at once. Let go, it goes on from there.
    void Hold(bool held);
    bool IsHeld() const { return m_held; }

private:
    struct Track {
        TrackEntry current;
        TrackEntry previous;
        double mixLeft = 0;
        double mixLength = 0; ///< Seconds of the blend from `previous`.
        /// The time at which a held loop stands.
        std::optional<double> standAt;

        bool Stands() const { return standAt && current.time >= *standAt; }
    };

    std::map<int, Track> m_tracks;
    bool m_held = false;
};
