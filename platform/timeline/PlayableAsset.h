#pragma once

#include <memory>

#include "platform/core/ClassBase.h"

namespace Engine {

class FieldReader;
class PlayableDirector;

// The run-time part of a custom clip, made when the director builds its graph.
// While the graph plays, a clip's behaviour gets OnBehaviourPlay when the
// playhead enters the clip, ProcessFrame on every evaluation inside it and
// OnBehaviourPause when the playhead leaves it, the director stops or the
// graph is rebuilt.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay() {}
    // `localTime`: seconds since the clip's start.
    virtual void ProcessFrame(double /*localTime*/) {}
    virtual void OnBehaviourPause() {}
};

// A custom clip's asset, made from data through the type registry as a
// PlayableAsset ("$type").
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;

    // The clip's behaviour for one graph build of `director`; null plays nothing.
    virtual std::unique_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director) = 0;
    virtual void ReadFields(FieldReader& /*fields*/) {}
};

}  // namespace Engine
