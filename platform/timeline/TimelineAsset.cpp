/*
 * Holds the root tracks of a timeline and reads, measures, flattens and copies the tree below
 * them. ReadFields makes each root through ReadTrack, which child tracks use as well, so nesting
 * is read by mutual recursion with TrackAsset::ReadFields. The timeline owns its tracks, and the
 * raw pointers it returns live no longer than they do.
 */
#include "platform/timeline/TimelineAsset.h"

#include <algorithm>
#include <exception>

#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

namespace {

void Collect(const TrackAsset& track, std::vector<TrackAsset*>& into) {
    into.push_back(const_cast<TrackAsset*>(&track));
    for (const auto& child : track.GetChildTracks()) Collect(*child, into);
}

}  // namespace

double TimelineAsset::GetDuration() const {
    // A negative length means none was authored. A single clip starting at 2 and lasting 3 then
    // gives 5, and muted tracks count too.
    if (_duration >= 0.0) return _duration;
    double end = 0.0;
    for (const auto& track : _roots) end = std::max(end, track->End());
    return end;
}

TrackAsset* TimelineAsset::AddRootTrack(std::unique_ptr<TrackAsset> track) {
    _roots.push_back(std::move(track));
    return _roots.back().get();
}

std::shared_ptr<TimelineAsset> TimelineAsset::Clone(std::string name) const {
    auto copy = std::make_shared<TimelineAsset>();
    copy->_name = std::move(name);
    copy->_duration = _duration;
    for (const auto& track : _roots) copy->_roots.push_back(track->Clone());
    return copy;
}

std::vector<TrackAsset*> TimelineAsset::GetOutputTracks() const {
    std::vector<TrackAsset*> tracks;
    for (const auto& track : _roots) Collect(*track, tracks);
    return tracks;
}

std::unique_ptr<TrackAsset> TimelineAsset::ReadTrack(FieldReader& element) {
    const std::string type = element.String("$type");
    std::unique_ptr<TrackAsset> track;
    try {
        track = TypeRegistry::Global().Create<TrackAsset>(type);
    } catch (const std::exception& error) {
        // The read has to end here, because track is still null and is dereferenced next.
        element.Fail("$type", error.what());
    }
    track->ReadFields(element);
    return track;
}

void TimelineAsset::ReadFields(FieldReader& fields) {
    _name = fields.String("name");
    // Clamping keeps an authored -3 from being taken for the unset mark; it becomes a real length
    // of 0.
    _duration = fields.Has("duration") ? std::max(0.0, fields.Double("duration")) : -1.0;
    _roots.clear();
    const size_t count = fields.ArraySize("tracks");
    for (size_t i = 0; i < count; ++i) {
        FieldReader element = fields.Element("tracks", i);
        _roots.push_back(ReadTrack(element));
    }
}

}  // namespace Engine
