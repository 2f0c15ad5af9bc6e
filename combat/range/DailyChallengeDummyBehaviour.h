#pragma once

#include "combat/minigame/DailyDummyCloseReason.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DailyChallengeDummy;

// Something a daily-challenge dummy does during one life; the component runs
// (is enabled) only between Activate and Deactivate.
class DailyChallengeDummyBehaviour : public Engine::Component {
public:
    ENGINE_CLASS(DailyChallengeDummyBehaviour, Component)

    DailyChallengeDummy* Dummy() const { return _dummy.Get(); }
    bool IsActive() const { return _isActive; }

    void Activate(DailyChallengeDummy& dummy);
    void Deactivate();

    virtual void OnBeforeActivate() {}
    virtual void OnActivated() {}
    virtual void OnHit() {}
    virtual void OnCloseRequested(DailyDummyCloseReason /*reason*/) {}
    virtual void OnDeactivated() {}

private:
    Engine::Ref<DailyChallengeDummy> _dummy;
    bool _isActive = false;
};

}  // namespace Tundralis::Gameplay
