/*
 * Runs the life of a breakable object, from loading and registration through hits to death. A hit
 * lowers the health, the remaining fraction selects a state, and each state passed adds its drop
 * list to the result handed back to the caller. A hit that empties the health hides the object and
 * turns its collider off, then, at once or after a delay, deactivates it, reports the navigation
 * change and raises Destroyed. Setting the health goes through the same damage path, so it can
 * also change the state or kill. Drops built at run time must be set up before the hit that needs
 * them.
 */
#include "player/destructibles/DestructibleObject.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>

#include "framework/BraskLogger.h"
#include "framework/Guid.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/ItemSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Routine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "player/IShaderFlash.h"
#include "player/character/Health.h"
#include "player/destructibles/CustomDropsBehaviour.h"
#include "player/destructibles/DestructibleCategoryDrop.h"
#include "player/destructibles/DestructibleDropBase.h"
#include "player/destructibles/DestructibleObjectSettings.h"
#include "player/destructibles/IDestructibleSounds.h"
#include "player/destructibles/IDrivingExclusive.h"
#include "player/destructibles/StatesMechanism.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::Gameplay {

namespace {

// Squared length of the box diagonal, compared with a squared limit to spare the root: 1e-6 stands
// for a diagonal of 0.001.
float SqrSize(const Engine::Bounds& bounds) {
    const glm::vec3 size = bounds.GetSize();
    return glm::dot(size, size);
}

// DropConfig returns a reference, so the empty case needs a list that outlives the call.
const std::vector<ItemsDropConfig>& NoDrops() {
    static const std::vector<ItemsDropConfig> none;
    return none;
}

}  // namespace

void DestructibleObject::ReadFields(Engine::FieldReader& fields) {
    GuidOwner::ReadFields(fields);
    fields.Reference("_visualRoot", _visualRoot);
    fields.Reference("_health", _health);
    _settingsReference = Engine::AssetReference::Read(fields, "_settings");
    fields.Reference("_shaderFlash", _shaderFlash);
    fields.Reference("_animation", _animation);
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_statesMechanism", _statesMechanism);
    fields.References("_objectsMustBeDestroyedFirst", _objectsMustBeDestroyedFirst);
    fields.Reference("_customDrops", _customDrops);
    _level = fields.Int("_level");
    _taskId = static_cast<TaskObjectId>(fields.Int("_taskId"));
    _requiredGatheringTool = EnumField::Read(fields, "_requiredGatheringTool", GatheringToolType::Main);
    _useFakeGuid = fields.Bool("_useFakeGuid");
    // A missing field counts as true, so the base hit sound is on unless it is switched off.
    _playBaseHit = fields.Bool("playBaseHit", true);
    _damageSound = fields.String("DamageSound");
}

void DestructibleObject::Awake() {
    if (!_settingsReference.RuntimeKey().empty()) {
        if (auto* catalogue = Engine::AssetCatalogue::TryCurrent()) {
            _settingsHandle = catalogue->LoadAsset<DestructibleObjectSettings>(_settingsReference.RuntimeKey());
            // When nothing valid is loaded, settings given earlier through SetSettings are kept.
            // With none at all, ComputeState stays at 0.
            if (_settingsHandle.IsValid()) _settings = _settingsHandle.ResultAs<DestructibleObjectSettings>();
        }
    }
    // Authored references win; the object's own components are only a fallback.
    if (!_health) _health = GetComponent<Health>();
    if (!_statesMechanism) _statesMechanism = GetComponent<StatesMechanism>();
    _drop = GetComponent<DestructibleDropBase>();
    if (const auto* exclusive = GetGameObject()->GetComponent<IDrivingExclusive>())
        _canBeDestroyedWithTools = !exclusive->IsExclusiveToDrive();
    _itemCategories.clear();
    if (const auto* categoryDrop = dynamic_cast<const DestructibleCategoryDrop*>(_drop.Get()))
        for (const auto& config : categoryDrop->Categories())
            if (std::find(_itemCategories.begin(), _itemCategories.end(), config.Category) == _itemCategories.end())
                _itemCategories.push_back(config.Category);
    _collider = GetComponent<Engine::Collider>();
    // Taken early so that there are usable bounds to fall back on after death has disabled the
    // collider.
    CacheColliderBounds();
    if (_statesMechanism) _statesMechanism->SwitchState(0);
    if (_taskId != TaskObjectId::None) SceneObjectsRegistry::IncludeTaskObject<IDestructibleObject>(_taskId, this);
    // Must come before the registration below, since Guid() returns this value when the fake one
    // is in use. OnDestroy unregisters with the same value.
    if (_useFakeGuid) _fakeGuid = Brask::Guid::NewGuid().ToString();
    SceneObjectsRegistry::IncludeGuidOwner<DestructibleObject>(Guid(), this);
    SceneObjectsRegistry::IncludeIdLessObject<INavmeshUpdater>(this);
    _registered = true;
}

bool DestructibleObject::HasCategoryDrop() const {
    return dynamic_cast<const DestructibleCategoryDrop*>(_drop.Get()) != nullptr;
}

void DestructibleObject::OnEnable() {
    if (!_collider) _collider = GetComponent<Engine::Collider>();
    CacheColliderBounds();
}

void DestructibleObject::OnDestroy() {
    // Skips objects whose Awake never ran, and makes a second call harmless to the registry.
    if (!_registered) return;
    if (_taskId != TaskObjectId::None) SceneObjectsRegistry::ExcludeTaskObject<IDestructibleObject>(_taskId);
    SceneObjectsRegistry::ExcludeGuidOwner<DestructibleObject>(Guid());
    SceneObjectsRegistry::ExcludeIdLessObject<INavmeshUpdater>(this);
    _registered = false;
}

// An object without a health counts as not alive, even though _isDead is never set for it.
bool DestructibleObject::IsAlive() const { return _health && _health->Current() > 0.0f; }

IHealth* DestructibleObject::GetHealth() const { return _health.Get(); }

const std::vector<ItemsDropConfig>& DestructibleObject::DropConfig() const {
    return _drop ? _drop->Config() : NoDrops();
}

bool DestructibleObject::CheckIfContainsResource(const ItemSettings& itemSettings) const {
    if (HasCategoryDrop())
        return std::find(_itemCategories.begin(), _itemCategories.end(), itemSettings.Category()) != _itemCategories.end();
    for (const ItemsDropConfig& config : DropConfig())
        if (config.HasResource(itemSettings.Id())) return true;
    return false;
}

void DestructibleObject::Init(float health, float maxHealth) {
    SetHealth(health, maxHealth);
    _isInitialized = true;
    // Raised after the health is applied, so listeners see the final state. If the given health is
    // zero, Destroyed may already have been raised by then.
    Initialized.Raise();
}

void DestructibleObject::SetHealth(float health, float maxHealth) {
    if (!_health) return;
    _health->Init(maxHealth);
    const float max = _health->Max();
    // The health is expressed as damage from the maximum: 30 of 100 becomes a hit of 70. Values
    // above the maximum give no damage and negative ones give the full maximum. The flags suppress
    // DamageReceived, the sounds and the death delay, and the drops are not handed out.
    ApplyDamage(std::clamp(max - health, 0.0f, max), true, false);
}

int DestructibleObject::ComputeState() const {
    if (_settings == nullptr || !_health) return 0;
    const auto& states = _settings->StatesHealth();
    const int count = static_cast<int>(states.size());
    const float fraction = _health->CurrentPercent();
    // The thresholds must ascend, because the first one that is not below the fraction wins. With
    // 0 and 0.5, a fraction of 0.8 matches none and gives state 0, 0.4 gives state 1, and 0 gives
    // state 2.
    int index = count;
    for (int i = 0; i < count; ++i) {
        if (fraction <= states[i]) {
            index = i;
            break;
        }
    }
    return count - index;
}

const std::vector<ItemDropConfig>* DestructibleObject::ApplyDamage(float damage, bool instantDeath, bool makeDirty) {
    // The returned pointer refers to this member, so callers must use or copy the drops before the
    // next hit clears them.
    _result.clear();
    if (_isDead || !_health) return nullptr;
    _health->ApplyDamage(damage, makeDirty);
    // With an instant death the Destroyed listeners run inside this call, before the new state and
    // the drops of this hit are worked out.
    if (_health->Current() <= 0.0f) ProcessDeath(instantDeath);
    const int oldState = _state;
    _state = ComputeState();
    if (_state != oldState) {
        const auto& config = DropConfig();
        if (!config.empty()) {
            // One hit may pass several states: going from 0 to 2 collects lists 0 and 1. A state
            // that moves back down collects nothing.
            for (int i = oldState; i < _state; ++i) {
                // Too few lists end the collecting, but the drops gathered so far are still
                // returned. The message names the last index this hit needed.
                if (i < 0 || i >= static_cast<int>(config.size())) {
                    Brask::BraskLogger::LogError("Drop config for " + GetGameObject()->GetName() +
                                                 " has wrong number of elements (" + std::to_string(config.size()) +
                                                 ". State index is " + std::to_string(_state - 1) + ".");
                    break;
                }
                const auto& items = config[static_cast<size_t>(i)].Items();
                _result.insert(_result.end(), items.begin(), items.end());
            }
        }
        // A dead object has its visual root hidden already, so its state visuals are left as they
        // are.
        if (_health->Current() > 0.0f && _statesMechanism) _statesMechanism->SwitchState(_state);
    }
    if (makeDirty) DamageReceived.Raise();
    if (!instantDeath)
        if (KorvaneAudio::IDestructibleSounds* sounds = KorvaneAudio::IDestructibleSounds::Current())
            sounds->PlayHit(*GetTransform(), _damageSound, _playBaseHit);
    return &_result;
}

void DestructibleObject::ProcessDeath(bool instantDeath) {
    // Must precede the disabling below; UpdateNavmesh uses these bounds if the disabled collider
    // reports an empty box.
    if (_collider) _lastEnabledColliderBounds = _collider->GetBounds();
    if (_visualRoot) _visualRoot->SetActive(false);
    if (_collider) _collider->SetEnabled(false);
    // From here on ApplyDamage returns null, so death is processed only once.
    _isDead = true;
    if (_animation) _animation->OnDestructibleDestroyed();
    // An object that is inactive in the hierarchy also dies at once, without the destroy sound or
    // the delay.
    if (instantDeath || !GetGameObject()->IsActiveInHierarchy()) {
        HandleDeath();
        return;
    }
    if (KorvaneAudio::IDestructibleSounds* sounds = KorvaneAudio::IDestructibleSounds::Current())
        sounds->PlayDestroy(*GetTransform());
    Engine::StartRoutine(*this, DelayedDeath());
}

Engine::Routine DestructibleObject::DelayedDeath() {
    // During the wait the object is dead, hidden and without collision but still active, and
    // Destroyed has not been raised.
    co_yield WaitForDeathDelay;
    HandleDeath();
}

void DestructibleObject::HandleDeath() {
    // Deactivated first, so that both the navigation listeners and the Destroyed listeners find
    // the object inactive.
    GetGameObject()->SetActive(false);
    UpdateNavmesh();
    Destroyed.Raise(this);
}

void DestructibleObject::CacheColliderBounds() {
    if (!_collider) return;
    const Engine::Bounds bounds = _collider->GetBounds();
    // Near-empty boxes are ignored so they cannot overwrite the last useful bounds.
    if (SqrSize(bounds) > MinimumBoundsSqrMagnitude) _lastEnabledColliderBounds = bounds;
}

namespace {

std::string DestructibleObjectVectorText(const glm::vec3& value) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(value.x), static_cast<double>(value.y),
                  static_cast<double>(value.z));
    return text;
}

std::string DestructibleObjectBoundsText(const Engine::Bounds& bounds) {
    return "Center: " + DestructibleObjectVectorText(bounds.center) +
           ", Extents: " + DestructibleObjectVectorText(bounds.extents);
}

const char* DestructibleObjectFlagText(bool value) { return value ? "True" : "False"; }

}  // namespace

void DestructibleObject::UpdateNavmesh() {
    Engine::GameObject* object = GetGameObject();
    // A failing listener must not stop the death handling that called this: Destroyed still follows.
    try {
        // Without a collider there is no area to report, so no event is raised.
        if (!_collider) return;
        Engine::Bounds bounds = _collider->GetBounds();
        if (SqrSize(bounds) > MinimumBoundsSqrMagnitude)
            _lastEnabledColliderBounds = bounds;
        else
            bounds = _lastEnabledColliderBounds;
        // Neither the current nor the remembered bounds are usable, so the problem is logged and
        // listeners are not called.
        if (SqrSize(bounds) <= MinimumBoundsSqrMagnitude) {
            Brask::BraskLogger::LogError("[DestructibleObject] Empty navmesh bounds. Object=" + object->GetPath() +
                                         ", Position=" + DestructibleObjectVectorText(GetTransform()->GetPosition()) +
                                         ", Active=" + DestructibleObjectFlagText(object->IsActiveInHierarchy()) +
                                         ", ColliderEnabled=" + DestructibleObjectFlagText(_collider->IsEnabled()));
            return;
        }
        _onUpdateNavmesh.Raise(bounds, this);
    } catch (const std::exception& error) {
        const Engine::Scene* scene = object->GetScene();
        Brask::BraskLogger::LogError(
            "[NavmeshUpdateFailed] Frame=" + std::to_string(Engine::Time::FrameCount()) +
            ", Scene=" + (scene != nullptr ? scene->GetName() : std::string()) + ", Object=" + object->GetPath() +
            ", ActiveSelf=" + DestructibleObjectFlagText(object->IsActiveSelf()) +
            ", ActiveInHierarchy=" + DestructibleObjectFlagText(object->IsActiveInHierarchy()) +
            ", ColliderEnabled=" + DestructibleObjectFlagText(_collider && _collider->IsEnabled()) +
            ", CurrentBounds=" + (_collider ? DestructibleObjectBoundsText(_collider->GetBounds()) : std::string("null")) +
            ", LastEnabledColliderBounds=" + DestructibleObjectBoundsText(_lastEnabledColliderBounds) + ": " +
            error.what());
    }
}

void DestructibleObject::SetupDrop(InventoryModel& inventory) {
    // For drops built at run time, a hit that arrives before this finds an empty configuration and
    // yields nothing, without an error.
    if (_drop) _drop->SetConfigs(inventory);
}

void DestructibleObject::OverrideDropConfig(const std::vector<ItemsDropConfig>& dropConfigs) {
    if (_drop) _drop->Override(dropConfigs);
}

void DestructibleObject::Flash(bool canDamage) {
    // The reference is a plain component, so one that does not implement the flash interface is
    // silently ignored.
    if (auto* flash = dynamic_cast<IShaderFlash*>(_shaderFlash.Get()))
        flash->Flash(canDamage ? CanDamageFlashColor() : CanNotDamageFlashColor());
}

void DestructibleObject::PlayAnimation(DestructibleObjectAnimation::Type type) {
    if (_animation) _animation->Play(type);
}

bool DestructibleObject::HasNotDestroyedDependencies() const {
    for (const auto& dependency : _objectsMustBeDestroyedFirst) {
        if (!dependency) {
            Brask::BraskLogger::LogError("missing destructible in the _objectsMustBeDestroyedFirst list for object " +
                                         GetGameObject()->GetName());
            continue;
        }
        // A dependency stops blocking as soon as its health is gone, even while it is still active
        // during its death delay.
        if (dependency->IsAlive() && dependency->GetGameObject()->IsActiveInHierarchy()) return true;
    }
    return false;
}

}  // namespace Tundralis::Gameplay
