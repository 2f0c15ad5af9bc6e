/*
 * Searches a timeline's tracks for an identifier by recursion, starting once from each root and
 * stopping at the first hit. With roots A and C, and B under A, the order is A, B, C.
 */
#include "world/cinematics/TimelineTrackUtility.h"

#include "platform/timeline/TimelineAsset.h"
#include "world/cinematics/ITimelineTrackWithIdentifier.h"

namespace Tundralis::Gameplay {

ITimelineTrackWithIdentifier* TimelineTrackUtility::FindTrackById(const Engine::TimelineAsset* timeline,
                                                                  const std::string& trackId) {
    if (timeline == nullptr) return nullptr;
    for (const auto& root : timeline->GetRootTracks())
        if (ITimelineTrackWithIdentifier* found = FindTrackByIdRecursive(root.get(), trackId)) return found;
    return nullptr;
}

ITimelineTrackWithIdentifier* TimelineTrackUtility::FindTrackByIdRecursive(const Engine::TrackAsset* track,
                                                                           const std::string& trackId) {
    if (track == nullptr) return nullptr;
    // The const_cast is there because callers get a mutable track from a tree walked as const.
    auto* identified = dynamic_cast<ITimelineTrackWithIdentifier*>(const_cast<Engine::TrackAsset*>(track));
    if (identified != nullptr && identified->TrackId() == trackId) return identified;
    // Reached also for a track that has no identifier, so identified tracks nested under plain
    // ones are still found.
    for (const auto& child : track->GetChildTracks())
        if (ITimelineTrackWithIdentifier* found = FindTrackByIdRecursive(child.get(), trackId)) return found;
    return nullptr;
}

}  // namespace Tundralis::Gameplay
