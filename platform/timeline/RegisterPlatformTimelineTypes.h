#pragma once

namespace Engine {

class TypeRegistry;

// The director component and the track kinds under their data names
// ("Engine.PlayableDirector", "Engine.GroupTrack", "Engine.ActivationTrack",
// "Engine.AnimationTrack", "Engine.PlayableTrack").
void RegisterPlatformTimelineTypes(TypeRegistry& types);

}  // namespace Engine
