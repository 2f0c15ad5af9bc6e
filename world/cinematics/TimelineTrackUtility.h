#pragma once

#include <string>

namespace Engine {
class TimelineAsset;
class TrackAsset;
}  // namespace Engine

namespace Tundralis::Gameplay {

class ITimelineTrackWithIdentifier;

// Finds identified tracks in a timeline's track tree.
class TimelineTrackUtility {
public:
    // Depth-first over the root tracks in order, parents before children;
    // the first exact match wins. Null without a timeline or a match.
    static ITimelineTrackWithIdentifier* FindTrackById(const Engine::TimelineAsset* timeline, const std::string& trackId);
    static ITimelineTrackWithIdentifier* FindTrackByIdRecursive(const Engine::TrackAsset* track, const std::string& trackId);
};

}  // namespace Tundralis::Gameplay
