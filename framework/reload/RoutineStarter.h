#pragma once

#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Brask {

// Runs frame-stepped routines for objects that are not scene components. The
// live host survives scene loads (it moves to the engine's persistent scene);
// a further one created while it lives removes itself, so reloads of a scene
// that holds one do not pile them up.
class RoutineStarter : public Engine::Component {
public:
    ENGINE_CLASS(RoutineStarter, Component)
    // Starts the routine on the live host, creating one when there is none.
    static Engine::RoutineHandle StartRoutine(Engine::Routine routine);
    static RoutineStarter* Host() { return _routineStarter.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The live host; empty once it is destroyed.
    static inline Engine::Ref<RoutineStarter> _routineStarter;
};

}  // namespace Brask
