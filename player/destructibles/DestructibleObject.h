#pragma once

#include <string>
#include <vector>

#include <memory>

#include "framework/scene/GuidOwner.h"
#include "items/GatheringToolType.h"
#include "items/ItemCategory.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/WaitForSeconds.h"
#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/INavmeshUpdater.h"
#include "player/IWorldSpaceUI.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "player/destructibles/DestructibleObjectAnimation.h"
#include "player/destructibles/ItemsDropConfig.h"
#include "tasks/kinds/IDestructibleObject.h"

namespace Engine {
class Collider;
class GameObject;
class Routine;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {
class InventoryModel;
class ItemSettings;
}

namespace Tundralis::Gameplay {

class DestructibleDropBase;
class DestructibleObjectSettings;
class Health;
class IHealth;
class IShaderFlash;
class StatesMechanism;

// A breakable scene object: a level, the tool kind that may hit it, a health,
// visual states by remaining health, drops per state, and a death that hides
// it, updates the navigation around it and raises Destroyed.
class DestructibleObject : public Brask::GuidOwner, public IDestructibleObject, public INavmeshUpdater {
public:
    ENGINE_CLASS(DestructibleObject, GuidOwner)
    static constexpr float DeathDelay = 1.0f;
    // One wait serves every destructible's delayed death.
    static inline const Engine::WaitForSeconds WaitForDeathDelay{DeathDelay};
    static constexpr float MinimumBoundsSqrMagnitude = 1e-6f;
    static Engine::Color CanDamageFlashColor() { return Engine::Color(1, 1, 1, 1); }
    static Engine::Color CanNotDamageFlashColor() { return Engine::Color(1, 0, 0, 1); }

    Engine::Event<DestructibleObject*> Destroyed;
    Engine::Event<> DamageReceived;
    Engine::Event<> Initialized;

    // The fake GUID when one is used, else the authored one.
    const std::string& Guid() const override { return _useFakeGuid ? _fakeGuid : _guid; }
    bool UsesFakeGuid() const { return _useFakeGuid; }

    bool IsAlive() const override;
    TaskObjectId GetTaskObjectId() const override { return _taskId; }
    bool CanBeInspected() const { return IsAlive(); }
    bool IsDead() const { return _isDead; }
    bool IsInitialized() const { return _isInitialized; }
    int Level() const { return _level; }
    GatheringToolType RequiredGatheringTool() const { return _requiredGatheringTool; }
    bool CanBeDestroyedWithTool() const { return _canBeDestroyedWithTools; }
    int State() const { return _state; }
    IHealth* GetHealth() const;
    // Empty when there is no drop component.
    const std::vector<ItemsDropConfig>& DropConfig() const;
    const DestructibleObjectSettings* HealthSettings() const { return _settings; }
    // Null when the object has none.
    const CustomDropsBehaviour* CustomDrops() const { return _customDrops.Get(); }
    bool HasCategoryDrop() const;
    // The distinct categories of a category drop in authored order; empty for other drops.
    const std::vector<ItemCategory>& ItemCategories() const { return _itemCategories; }
    // Whether breaking the object can give the item: a category drop by the
    // item's category (its lists are built only on a hit), any other drop by
    // its authored lists.
    bool CheckIfContainsResource(const ItemSettings& itemSettings) const;
    Engine::Transform* FocusPoint() const override { return GetTransform(); }

    // Sets the health silently, then raises Initialized.
    void Init(float health, float maxHealth);
    // The health's maximum becomes maxHealth and the difference is applied as an instant, clean death-capable hit.
    void SetHealth(float health, float maxHealth);
    // The drops of every state passed by this hit; null when the object was already dead.
    const std::vector<ItemDropConfig>* ApplyDamage(float damage, bool instantDeath, bool makeDirty);
    void SetupDrop(InventoryModel& inventory);
    void OverrideDropConfig(const std::vector<ItemsDropConfig>& dropConfigs);
    void Flash(bool canDamage);
    void OverrideAnimation(DestructibleObjectAnimation* animation) { _animation = animation; }
    DestructibleObjectAnimation* Animation() const { return _animation.Get(); }
    // The anchor of world windows over the object; null when none is authored.
    Brask::UICore::UIOwner* UIOwner() const { return _uiOwner.Get(); }
    // The owner of world-space UI over the object (health bar, damage numbers, badges); null until made.
    UI::IWorldSpaceUIOwner* WorldSpaceUIOwner() const { return _worldSpaceUIOwner.get(); }
    void SetWorldSpaceUIOwner(std::unique_ptr<UI::IWorldSpaceUIOwner> owner) { _worldSpaceUIOwner = std::move(owner); }
    void PlayAnimation(DestructibleObjectAnimation::Type type);
    // True when a dependency is alive and active in the hierarchy; a missing one is logged and counts as destroyed.
    bool HasNotDestroyedDependencies() const;

    // INavmeshUpdater
    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override { return !IsAlive(); }

    // Test and content seams.
    void SetSettings(const DestructibleObjectSettings* settings) { _settings = settings; }
    void SetLevel(int level) { _level = level; }
    // Before the object first becomes active (it registers under its GUID then).
    void SetGuid(std::string guid, bool fake = false) {
        _guid = std::move(guid);
        _useFakeGuid = fake;
    }
    void SetRequiredGatheringTool(GatheringToolType type) { _requiredGatheringTool = type; }
    // The sound effect (an address) played at the object on every hit that does not kill at once; may be empty.
    const std::string& DamageSound() const { return _damageSound; }
    void SetDamageSound(std::string address) { _damageSound = std::move(address); }
    void SetPlayBaseHit(bool playBaseHit) { _playBaseHit = playBaseHit; }
    void SetCustomDrops(CustomDropsBehaviour* customDrops) { _customDrops = Engine::Ref<CustomDropsBehaviour>(customDrops); }
    void SetDependencies(std::vector<Engine::Ref<DestructibleObject>> dependencies) {
        _objectsMustBeDestroyedFirst = std::move(dependencies);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // `_visualRoot`, `_health`, `_settings` (asset), `_shaderFlash`, `_animation`, `_level`, `_taskId`,
    // `_requiredGatheringTool`, `_statesMechanism`, `_objectsMustBeDestroyedFirst`, `_useFakeGuid`, `playBaseHit`,
    // `DamageSound`, `_customDrops`, `_uiOwner`.
    void ReadFields(Engine::FieldReader& fields) override;

private:
    int ComputeState() const;
    void CacheColliderBounds();
    void ProcessDeath(bool instantDeath);
    void HandleDeath();
    Engine::Routine DelayedDeath();

    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
    Engine::Ref<Engine::GameObject> _visualRoot;
    Engine::Ref<Health> _health;
    Engine::AssetReference _settingsReference;
    Engine::AssetHandle _settingsHandle;
    const DestructibleObjectSettings* _settings = nullptr;
    Engine::Ref<Engine::Component> _shaderFlash;
    Engine::Ref<DestructibleObjectAnimation> _animation;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    std::unique_ptr<UI::IWorldSpaceUIOwner> _worldSpaceUIOwner;
    Engine::Ref<StatesMechanism> _statesMechanism;
    std::vector<Engine::Ref<DestructibleObject>> _objectsMustBeDestroyedFirst;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<DestructibleDropBase> _drop;
    Engine::Ref<CustomDropsBehaviour> _customDrops;
    std::vector<ItemCategory> _itemCategories;
    Engine::Bounds _lastEnabledColliderBounds;
    std::vector<ItemDropConfig> _result;
    std::string _fakeGuid;
    std::string _damageSound;
    int _level = 0;
    TaskObjectId _taskId{};
    GatheringToolType _requiredGatheringTool = GatheringToolType::Main;
    int _state = 0;
    bool _isDead = false;
    bool _isInitialized = false;
    bool _useFakeGuid = false;
    bool _playBaseHit = true;
    bool _canBeDestroyedWithTools = true;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
