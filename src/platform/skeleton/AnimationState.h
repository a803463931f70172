#pragma once

#include "platform/skeleton/Skeleton.h"

#include <map>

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

private:
    struct Track {
        TrackEntry current;
        TrackEntry previous;
        double mixLeft = 0;
    };

    std::map<int, Track> m_tracks;
};
