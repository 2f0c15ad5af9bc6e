#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/timeline/TrackAsset.h"

namespace Engine {

class FieldReader;

// A timeline: a tree of tracks and its length (authored, else the end of
// its last clip).
class TimelineAsset {
public:
    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    double GetDuration() const;
    void SetDuration(double duration) { _duration = duration; }
    const std::vector<std::unique_ptr<TrackAsset>>& GetRootTracks() const { return _roots; }
    TrackAsset* AddRootTrack(std::unique_ptr<TrackAsset> track);
    // A deep copy (tracks of the same kinds, clip assets shared) named `name`.
    std::shared_ptr<TimelineAsset> Clone(std::string name) const;
    // Run-time copies are marked not to be saved.
    bool DontSave() const { return _dontSave; }
    void SetDontSave(bool dontSave) { _dontSave = dontSave; }
    // Every track, depth-first, parents before their children.
    std::vector<TrackAsset*> GetOutputTracks() const;

    // `name`, `duration`, `tracks`. A track kind the registry does not know
    // fails the read (ContentError naming the field).
    void ReadFields(FieldReader& fields);
    // A track of `$type` read from its `fields`; used for root and child tracks.
    static std::unique_ptr<TrackAsset> ReadTrack(FieldReader& element);

private:
    std::string _name;
    double _duration = -1.0;
    bool _dontSave = false;
    std::vector<std::unique_ptr<TrackAsset>> _roots;
};

}  // namespace Engine
