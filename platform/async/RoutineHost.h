#pragma once

#include <utility>

#include "platform/async/Routine.h"

namespace Engine {

// Mixin for a component that starts routines on itself:
//
//   class Campfire : public Engine::Component, public Engine::RoutineHost<Campfire> {
//       void Start() override { _burn = StartRoutine(Burn()); }
//       Engine::Routine Burn();
//   };
template <typename Self>
class RoutineHost {
public:
    RoutineHandle StartRoutine(Routine routine) { return Engine::StartRoutine(Host(), std::move(routine)); }
    void StopRoutine(const RoutineHandle& handle) { Engine::StopRoutine(handle); }
    void StopAllRoutines() { Engine::StopAllRoutines(Host()); }

protected:
    RoutineHost() = default;
    ~RoutineHost() = default;

private:
    Component& Host() { return static_cast<Self&>(*this); }
};

}  // namespace Engine
