#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassBase.h"

namespace Engine {

class FieldReader;
class PlayableAsset;

// One clip of a track: where it sits on the timeline and, on tracks that
// play custom clips, the clip asset that makes its behaviour.
struct TimelineClip {
    std::string displayName;
    double start = 0.0;
    double duration = 0.0;
    // The animation clip's name on animation tracks.
    std::string animationClip;
    std::shared_ptr<PlayableAsset> asset;

    double End() const { return start + duration; }
    // The clip plays from its start up to (not including) its end.
    bool Holds(double time) const { return time >= start && time < End(); }
};

// A track of a timeline: its clips and its child tracks (a group holds only
// children). Tracks are made from data through the type registry as a
// TrackAsset ("$type"), so the game can add its own kinds.
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted) { _muted = muted; }
    const std::vector<TimelineClip>& GetClips() const { return _clips; }
    TimelineClip& AddClip(TimelineClip clip);
    const std::vector<std::unique_ptr<TrackAsset>>& GetChildTracks() const { return _children; }
    TrackAsset* AddChild(std::unique_ptr<TrackAsset> child);
    TrackAsset* GetParent() const { return _parent; }
    // The end of its last clip, children included.
    virtual double End() const;
    // Takes the other track's name, mute, clips (sharing their assets) and
    // copies of its children; a kind with more data extends it.
    virtual void CopyContentFrom(const TrackAsset& other);
    // A deep copy of the same registered kind.
    std::unique_ptr<TrackAsset> Clone() const;

    // `name`, `muted`, `clips` (each `name`, `start`, `duration`, `clip`, and an
    // `asset` with `$type` and `fields` on custom clips), `children` (tracks).
    virtual void ReadFields(FieldReader& fields);

private:
    std::string _name;
    bool _muted = false;
    std::vector<TimelineClip> _clips;
    std::vector<std::unique_ptr<TrackAsset>> _children;
    TrackAsset* _parent = nullptr;
};

// Only groups other tracks.
class GroupTrack : public TrackAsset {
public:
    ENGINE_CLASS(GroupTrack, TrackAsset)
};

// Its bound scene object is active exactly while one of its clips plays.
class ActivationTrack : public TrackAsset {
public:
    ENGINE_CLASS(ActivationTrack, TrackAsset)
};

// Plays its clips' animations on its bound animator (headless: which clip
// plays and at what local time is what the game reads back).
class AnimationTrack : public TrackAsset {
public:
    ENGINE_CLASS(AnimationTrack, TrackAsset)
};

// Plays custom clips: each clip asset makes one behaviour per graph build.
class PlayableTrack : public TrackAsset {
public:
    ENGINE_CLASS(PlayableTrack, TrackAsset)
};

}  // namespace Engine
