#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/IObjectLockableByTask.h"
#include "framework/SerializableGuid.h"
#include "items/ItemId.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/defence/DefenceNpcComponent.h"
#include "scavenges/defence/DefenceNpcSettings.h"

namespace Engine {
class BehaviourTreeOwner;
class ScriptableObject;
}  // namespace Engine
namespace Tundralis {
class Gun;
class IEntitiesSpawnModel;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::UI {
class IGatheringFeedbackViews;
}
namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Gameplay {

class IVisualEffects;

// An armed survivor guarding the base on its own. Its behaviour tree decides;
// the NPC writes the tree's variables, answers its events, finds enemies for
// its tasks, and aims, shoots and plays its idle interruptions. Registered
// by its GUID while it lives.
class DefenceNpc : public Engine::Component, public IObjectLockableByTask {
public:
    ENGINE_CLASS(DefenceNpc, Component)
    DefenceNpc();
    ~DefenceNpc() override;
    static constexpr const char* ScavengeDefaultGun = "Test_NPC_Rifle";
    static constexpr float HealthBarSeconds = 2.0f;
    static constexpr float DamageNumberSeconds = 1.0f;
    // The tree's variable that holds the enemy a "RegisterNewTarget" event names.
    static constexpr const char* CurrentTargetVariable = "_currentTarget";
    static constexpr const char* TreeEvents[] = {"RegisterNewTarget", "StartCombat", "StopCombat", "UnregisterTarget",
                                                 "ReactToEnemy",      "StartIdle",   "StopIdle"};

    // `_id`, `_behaviorTree`, `_settings` {ScoutRange, AgroRange, AfterKillCooldown,
    // AfterCombatDelay, InteruptionInterval}, `_shotSound` (asset), `_gunId` (item name), `_locker`.
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(IEntitiesSpawnModel* spawnModel, IVisualEffects* visualEffects, UI::IGatheringFeedbackViews* worldSpaceUI,
              SettingsModel* settingsModel);
    // Rebuilds the gun from the gun id; an id that names no gun leaves the NPC unarmed.
    void ValidateNpcWeapon();
    void SetNewGun(ItemId gunId) { _gunId = gunId; }
    void Dispose();

    // The tree's events.
    void RegisterNewTarget(Enemies::ICombatTarget* enemy);
    void UnregisterTarget();
    void ReactToEnemy();
    void StartIdle();
    void StopIdle();
    void StartCombat();
    void StopCombat();
    // Animation events of the gun and interruption clips.
    void GunDrawned();
    void GunShot();
    void InteruptionEnded();

    // The nearest spawned enemy strictly within `range` that is not being
    // released and, with an aiming behaviour, lies inside its sight cone.
    bool TryGetNearestEnemyInSpecifiedRange(Enemies::ICombatTarget*& nearest, float range, bool ignoreYAxis) const;
    int CountOfEnemiesInSpecifiedRange(float range, bool ignoreYAxis) const;
    // Whether the target lies outside the aiming component's sight cone; nullopt without one.
    std::optional<bool> IsOutsideSightCone(const Engine::Transform& target) const;

    // The first part whose own class is exactly T, or null.
    template <typename T>
    T* GetNpcComponent() const {
        for (const auto& component : _components)
            if (DefenceNpcComponent* part = component.Get(); part != nullptr && typeid(*part) == typeid(T))
                return static_cast<T*>(part);
        return nullptr;
    }
    template <typename T>
    bool TryGetNpcComponent(T*& found) const {
        found = GetNpcComponent<T>();
        return found != nullptr;
    }

    const std::string& Id() const { return _idText; }
    const DefenceNpcSettings& Settings() const { return _settings; }
    ItemId GunId() const { return _gunId; }
    const Gun* CurrentWeapon() const { return _currentWeapon.get(); }
    bool NpcInitialized() const { return _npcInitialized; }
    bool IsIdle() const { return _isIdle; }
    bool IsAgroed() const { return _isAgroed; }
    bool IsInterrupted() const { return _isInterrupted; }
    bool JustKilledEnemyInEncounter() const { return _justKilledEnemyInEncounter; }
    Enemies::ICombatTarget* CurrentTarget() const;
    Engine::BehaviourTreeOwner* BehaviorTree() const { return _behaviorTree.Get(); }

    // IObjectLockableByTask
    ITaskObjectLocker* Locker() const override;
    bool CanBeActivated() const override { return true; }
    void SetInteractability(bool) override {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <typename T>
    void TrySetVariable(const char* name, const T& value) const;
    void PublishIdle();
    void HandleIdleInterruptions(float deltaTime);
    void DealDamage(Enemies::ICombatTarget& target);
    void CancelShooting();
    Engine::Task<void> CooldownAndShoot(Engine::CancellationToken shooting, Engine::CancellationToken stopCombat);
    Engine::Task<void> ReturnToIdle(Engine::CancellationToken token);
    template <typename Visit>
    void ForEachEnemyInRange(float range, bool ignoreYAxis, Visit&& visit) const;

    SerializableGuid _id;
    std::string _idText;
    Engine::Ref<Engine::BehaviourTreeOwner> _behaviorTree;
    DefenceNpcSettings _settings;
    Engine::AssetReference _shotSoundReference;
    Engine::AssetHandle _shotSoundHandle;
    ItemId _gunId = ItemId::Undefined;
    Engine::Ref<Engine::Component> _locker;
    std::vector<Engine::Ref<DefenceNpcComponent>> _components;
    IEntitiesSpawnModel* _spawnModel = nullptr;
    IVisualEffects* _visualEffectsModel = nullptr;
    UI::IGatheringFeedbackViews* _worldSpaceUIModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    bool _justShot = false;
    bool _isAgroed = false;
    bool _justKilledEnemyInEncounter = false;
    bool _isIdle = false;
    bool _isInterrupted = false;
    Engine::Ref<Enemies::ICombatTarget> _currentTarget;
    std::unique_ptr<Engine::CancellationTokenSource> _shootCts;
    std::unique_ptr<Engine::CancellationTokenSource> _stopCombatCts;
    std::unique_ptr<Gun> _currentWeapon;
    bool _npcInitialized = false;
    float _interuptionTimer = 0.0f;
    std::vector<Engine::BtHandlerId> _treeHandlers;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
