/*
 * Stores a track's clips and owned children, and reads, measures and copies them recursively.
 * Clone makes an empty track of the same registered kind and lets the virtual CopyContentFrom fill
 * it, which in turn clones the children. Kinds and clip assets are both created by their "$type"
 * through the global registry.
 */
#include "platform/timeline/TrackAsset.h"

#include <algorithm>
#include <exception>

#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "platform/timeline/PlayableAsset.h"
#include "platform/timeline/TimelineAsset.h"

namespace Engine {

TimelineClip& TrackAsset::AddClip(TimelineClip clip) {
    _clips.push_back(std::move(clip));
    // The reference is valid only until a later clip makes the vector reallocate.
    return _clips.back();
}

TrackAsset* TrackAsset::AddChild(std::unique_ptr<TrackAsset> child) {
    // The parent link is a plain back pointer, set here so that it always matches the owner.
    child->_parent = this;
    _children.push_back(std::move(child));
    return _children.back().get();
}

double TrackAsset::End() const {
    double end = 0.0;
    for (const TimelineClip& clip : _clips) end = std::max(end, clip.End());
    for (const auto& child : _children) end = std::max(end, child->End());
    return end;
}

void TrackAsset::CopyContentFrom(const TrackAsset& other) {
    _name = other._name;
    _muted = other._muted;
    _clips = other._clips;
    _children.clear();
    // Going through AddChild points the cloned children at this track, not at the source. This
    // track's own parent is left unchanged.
    for (const auto& child : other._children) AddChild(child->Clone());
}

std::unique_ptr<TrackAsset> TrackAsset::Clone() const {
    // The class is polymorphic, so typeid yields the derived kind even when called through a base
    // pointer.
    const TypeRegistry::TypeInfo* info = TypeRegistry::Global().FindByType(typeid(*this));
    if (info == nullptr) throw TypeError("The track kind is not registered");
    std::unique_ptr<TrackAsset> copy = TypeRegistry::Global().CreateAs<TrackAsset>(*info);
    copy->CopyContentFrom(*this);
    return copy;
}

void TrackAsset::ReadFields(FieldReader& fields) {
    _name = fields.String("name");
    _muted = fields.Bool("muted");
    const size_t clips = fields.ArraySize("clips");
    _clips.clear();
    _clips.reserve(clips);
    for (size_t i = 0; i < clips; ++i) {
        FieldReader element = fields.Element("clips", i);
        TimelineClip clip;
        clip.displayName = element.String("name");
        // Start and duration are clamped separately: a start of -1 with duration 3 gives a clip
        // from 0 to 3, not to 2. A clip of zero duration never holds any time.
        clip.start = std::max(0.0, element.Double("start"));
        clip.duration = std::max(0.0, element.Double("duration"));
        clip.animationClip = element.String("clip");
        if (element.Has("asset")) {
            FieldReader asset = element.Child("asset");
            const std::string type = asset.String("$type");
            try {
                clip.asset = std::shared_ptr<PlayableAsset>(TypeRegistry::Global().Create<PlayableAsset>(type));
            } catch (const std::exception& error) {
                asset.Fail("$type", error.what());
            }
            clip.asset->ReadFields(asset);
        }
        _clips.push_back(std::move(clip));
    }
    const size_t children = fields.ArraySize("children");
    for (size_t i = 0; i < children; ++i) {
        FieldReader element = fields.Element("children", i);
        AddChild(TimelineAsset::ReadTrack(element));
    }
}

}  // namespace Engine
