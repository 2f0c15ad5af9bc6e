/*
 * Makes the director and the five track kinds creatable by name. Reading and cloning timelines
 * look kinds up in TypeRegistry::Global(), so that registry needs these entries first.
 */
#include "platform/timeline/RegisterPlatformTimelineTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/timeline/SignalTrack.h"
#include "platform/timeline/TrackAsset.h"

namespace Engine {

void RegisterPlatformTimelineTypes(TypeRegistry& types) {
    // The first name stands for the whole set, so a repeated call changes nothing.
    if (types.Contains("Engine.PlayableDirector")) return;
    types.Register<PlayableDirector>("Engine.PlayableDirector");
    types.Register<GroupTrack>("Engine.GroupTrack");
    types.Register<ActivationTrack>("Engine.ActivationTrack");
    types.Register<AnimationTrack>("Engine.AnimationTrack");
    types.Register<PlayableTrack>("Engine.PlayableTrack");
    types.Register<SignalTrack>("Engine.SignalTrack");
}

}  // namespace Engine
