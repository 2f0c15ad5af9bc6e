#pragma once

#include "spine/gameplay/LiveCounted.h"

namespace Tundralis {
class IGameplaySessionTasks;
class ScenesModel;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::Gameplay {

// A big objective of a gameplay scene, as the scene context finds it.
class IBigObjective : public LiveCounted<IBigObjective> {
public:
    virtual ~IBigObjective() = default;

    // Brings its visuals in line with the story once the session's tasks are started.
    virtual void UpdateState(IGameplaySessionTasks& session, SettingsModel& settings, ScenesModel& scenes) = 0;
};

}  // namespace Tundralis::Gameplay
