#pragma once

#include <array>

#include "platform/bt/BehaviourTree.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Engine {
class BehaviourTreeOwner;
}

namespace Tundralis::Gameplay {
enum class EnemyAnimationEventType;
}

namespace Tundralis::Gameplay::Enemies {

class Enemy;
class EnemyAnimation;

// One per enemy, for its whole life: turns its tree's events and its
// animation's clip events into operations of the enemy and into events of
// its own. Init at every spawn and Dispose at every release bracket the
// registrations; both do nothing the second time.
class EnemyEventController {
public:
    static constexpr std::array<const char*, 10> TreeEvents = {
        "AttackTriggered", "AgroedTriggered", "LookingAroundTriggered", "OnFocusOn",      "OnFocusOff",
        "SearchDone",      "TerminateLookingAround", "ReturnedToOrigin", "TraversingDone", "TraversingStart"};

    EnemyEventController(Enemy& enemy, Engine::BehaviourTreeOwner* tree);
    ~EnemyEventController();
    EnemyEventController(const EnemyEventController&) = delete;
    EnemyEventController& operator=(const EnemyEventController&) = delete;

    Engine::Event<Enemy&> AttackTriggered;
    Engine::Event<Enemy&, int> AttackStarted;
    Engine::Event<Enemy&> AttackEnded;
    Engine::Event<Enemy&> Died;
    Engine::Event<Enemy&> Release;
    Engine::Event<Enemy&> DamageCharacter;
    Engine::Event<Enemy&> DamageApplied;
    Engine::Event<Enemy&> AgroedTriggered;
    Engine::Event<Enemy&> LookingAroundTriggered;
    Engine::Event<Enemy&, bool> OnAggroChanged;
    Engine::Event<Enemy&> OnTargetGained;
    Engine::Event<Enemy&> OnTargetLost;
    Engine::Event<Enemy&> OnSearchDone;
    Engine::Event<Enemy&> OnReturnedToOrigin;
    Engine::Event<Enemy&, bool> OnFocusChanged;
    Engine::Event<Enemy&> AgroShoutCompleted;
    Engine::Event<Enemy&, bool> OnIdle;
    Engine::Event<Enemy&, bool> OnIdleInteruption;
    Engine::Event<Enemy&> ClimbCompleted;

    // While true only DeathCompleted clip events are handled; Init clears it.
    bool IgnoreEvents = false;
    bool IsInitialized() const { return _isInitialized; }

    void Init();
    void Dispose();

    void OnDied() { Died.Raise(_enemy); }
    // Raises Release, or keeps it until the death being handled is set up.
    void EnemyDeathCompleted();
    // While held (nested), a Release waits: Died comes first, then the drop, then the release.
    void HoldRelease() { ++_releaseHolds; }
    void ReleaseHeld();
    void ToggleFocused(bool focused);
    void TurnFocusOn() { ToggleFocused(true); }
    void TurnFocusOff() { ToggleFocused(false); }
    void OnEnterAgitatedState();
    void OnExitAgitatedState();
    void OnLookingAroundTriggered();
    void OnLookingAroundStopped();
    void AggroChanged(bool aggro) { OnAggroChanged.Raise(_enemy, aggro); }
    void TargetGainedEvent() { OnTargetGained.Raise(_enemy); }
    void TargetLostEvent() { OnTargetLost.Raise(_enemy); }
    void OnEnemyIdle(Enemy& enemy, bool idle) { OnIdle.Raise(enemy, idle); }
    void ToggleIdleInteruption(bool interrupted) { OnIdleInteruption.Raise(_enemy, interrupted); }
    // Ends the attack in the tree when the target left the range and attacks may be interrupted.
    void CheckForAttackInteruption();

    // A clip event of the enemy's animation; a type outside the enumeration is an error.
    void EnemyAnimationOnEventReceived(EnemyAnimationEventType type, int index);
    // The enemy's health changed by `delta`.
    void OnEnemyHealthChanged(float delta);

private:
    void OnAggroTriggered();
    void SendToTree(const char* name);

    Enemy& _enemy;
    Engine::Ref<Engine::BehaviourTreeOwner> _behaviorTree;
    EnemyAnimation* _enemyAnimation = nullptr;
    // The ten tree handlers, made once.
    std::array<void (*)(EnemyEventController&), 10> _handlers{};
    std::array<Engine::BtHandlerId, 10> _registered{};
    Engine::Subscription _healthChanged;
    Engine::Subscription _animationEvents;
    bool _isInitialized = false;
    int _releaseHolds = 0;
    bool _releasePending = false;
};

}  // namespace Tundralis::Gameplay::Enemies
