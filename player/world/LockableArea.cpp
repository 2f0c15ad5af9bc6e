/*
 * Keeps an area locked or open depending on its lockers and an optional enter trigger. OnEnable
 * subscribes to their events, and TrySetup waits until they are initialized before the first state
 * is applied. After that, each destroyed locker or trigger entry makes SetupState work out the
 * state again and call Lock or Unlock if it changed. Locking takes effect at once, while unlocking
 * fades materials over several updates and switches the scenery at the end. _unlockTimer is
 * negative unless such a fade is running.
 */
#include "player/world/LockableArea.h"

#include <algorithm>
#include <string>

#include "items/catalogue/EnumField.h"
#include "platform/camera/Renderer.h"
#include "platform/core/Color.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Ease.h"
#include "player/destructibles/DestructibleObject.h"
#include "player/world/ISingleEnterTrigger.h"

namespace Tundralis::Gameplay {

namespace {

template <typename T>
void DropMissing(std::vector<Engine::Ref<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Engine::Ref<T>& entry) { return !entry; }), list.end());
}

// A missing locker also counts as not alive, so SetupState skips missing ones before asking.
bool Alive(const Engine::Ref<DestructibleObject>& locker) { return locker && locker->IsAlive(); }

}  // namespace

void LockableArea::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_allRenderers", _allRenderers);
    fields.References("_renderersToExclude", _renderersToExclude);
    fields.References("_deactivableObjects", _deactivableObjects);
    fields.References("_disableOnUnlock", _disableOnUnlock);
    fields.References("_lockers", _lockers);
    fields.Reference("_lockingTrigger", _lockingTrigger);
    fields.Reference("_lockedStateRoot", _lockedStateRoot);
    fields.Reference("_unlockedStateRoot", _unlockedStateRoot);
    // Accepts the rule by name or by number, and a missing field means All. Other text is reported
    // as a field failure.
    const std::string rule = fields.String("_unLockRule", "All");
    if (rule == "All" || rule == "0")
        _unLockRule = UnlockRule::All;
    else if (rule == "Any" || rule == "1")
        _unLockRule = UnlockRule::Any;
    else
        fields.Fail("_unLockRule", "expected All or Any");
}

// Only stores the parts. The event subscriptions are made from them in OnEnable, so lockers or a
// trigger set later aren't listened to until the area is next enabled.
void LockableArea::SetUp(UnlockRule rule, std::vector<DestructibleObject*> lockers, Engine::Component* trigger) {
    _unLockRule = rule;
    _lockers.clear();
    for (DestructibleObject* locker : lockers) _lockers.emplace_back(locker);
    _lockingTrigger = trigger;
}

void LockableArea::SetRenderers(std::vector<Engine::Renderer*> renderers) {
    _allRenderers.clear();
    for (Engine::Renderer* renderer : renderers) _allRenderers.emplace_back(renderer);
}

void LockableArea::SetScenery(Engine::GameObject* lockedRoot, Engine::GameObject* unlockedRoot,
                              std::vector<Engine::GameObject*> deactivable,
                              std::vector<Engine::GameObject*> disableOnUnlock) {
    _lockedStateRoot = lockedRoot;
    _unlockedStateRoot = unlockedRoot;
    _deactivableObjects.clear();
    for (Engine::GameObject* object : deactivable) _deactivableObjects.emplace_back(object);
    _disableOnUnlock.clear();
    for (Engine::GameObject* object : disableOnUnlock) _disableOnUnlock.emplace_back(object);
}

// Null when no trigger is set or when the component doesn't implement the interface; the area then
// depends on its lockers alone.
ISingleEnterTrigger* LockableArea::Trigger() const { return dynamic_cast<ISingleEnterTrigger*>(_lockingTrigger.Get()); }

void LockableArea::Awake() {
    _allRenderers.erase(std::remove_if(_allRenderers.begin(), _allRenderers.end(),
                                       [this](const Engine::Ref<Engine::Renderer>& renderer) {
                                           if (!renderer) return true;
                                           // Exclusion compares the renderers themselves, so an
                                           // excluded one is dropped however often it is listed.
                                           return std::any_of(_renderersToExclude.begin(), _renderersToExclude.end(),
                                                              [&renderer](const Engine::Ref<Engine::Renderer>& other) {
                                                                  return other.Get() == renderer.Get();
                                                              });
                                       }),
                        _allRenderers.end());
    DropMissing(_deactivableObjects);
    // Must come before the loop below, which uses each entry without checking it.
    DropMissing(_disableOnUnlock);
    _fadeOutMeshRenderers.clear();
    for (const auto& object : _disableOnUnlock)
        if (auto* renderer = object->GetComponent<Engine::MeshRenderer>()) _fadeOutMeshRenderers.emplace_back(renderer);
}

void LockableArea::OnEnable() {
    // Starting from an empty list keeps a repeated enable from handling the same event twice.
    _subscriptions.clear();
    for (const auto& locker : _lockers) {
        if (!locker) {
            Engine::Log::Error(std::string(MissingLockerMessage) + GetGameObject()->GetName(), GetGameObject());
            continue;
        }
        // A locker that is already initialized needs no such subscription, because the TrySetup
        // call at the end covers it.
        if (!locker->IsInitialized()) _subscriptions.emplace_back(locker->Initialized, [this] { TrySetup(); });
        _subscriptions.emplace_back(locker->Destroyed, [this](DestructibleObject*) {
            // Before the first setup the event is ignored; TrySetup reads the locker's state
            // itself once the parts are ready.
            if (_isInitialized) SetupState(false);
        });
    }
    if (ISingleEnterTrigger* trigger = Trigger()) {
        _subscriptions.emplace_back(trigger->InitializedEvent(), [this] { TrySetup(); });
        _subscriptions.emplace_back(trigger->EnterEvent(), [this] {
            if (_isInitialized) SetupState(false);
        });
    }
    TrySetup();
}

void LockableArea::OnDisable() {
    _unlockTimer = -1.0f;
    _subscriptions.clear();
}

void LockableArea::TrySetup() {
    // The first setup happens once; later changes go through SetupState from the events.
    if (_isInitialized) return;
    for (const auto& locker : _lockers)
        if (locker && !locker->IsInitialized()) return;
    // A trigger component without the interface doesn't hold the setup back.
    if (_lockingTrigger && Trigger() != nullptr && !Trigger()->IsInitialized()) return;
    _isInitialized = true;
    // Passing true applies the state even if it equals the initial _isLocked, so materials and
    // scenery are sure to match it.
    SetupState(true);
}

void LockableArea::SetupState(bool initialization) {
    // A missing locker is left out of the rule.
    bool destroyed = _unLockRule == UnlockRule::All;
    // With two lockers and one destroyed, All gives false and Any gives true. With no lockers, All
    // stays true and Any stays false.
    for (const auto& locker : _lockers) {
        if (!locker) continue;
        if (_unLockRule == UnlockRule::All && Alive(locker)) destroyed = false;
        if (_unLockRule == UnlockRule::Any && !Alive(locker)) destroyed = true;
    }
    bool open = destroyed;
    // The trigger joins by the same rule: All needs it entered as well as the lockers destroyed,
    // Any takes either. An area with no lockers under either rule thus opens on entry.
    if (ISingleEnterTrigger* trigger = Trigger())
        open = _unLockRule == UnlockRule::All ? destroyed && trigger->Entered() : destroyed || trigger->Entered();
    // Skips a state that already holds. Under Any, destroying a second locker neither restarts the
    // fade nor raises Unlocked again.
    if (!initialization && open == !_isLocked) return;
    if (open)
        Unlock();
    else
        Lock();
}

// Fetches each renderer's material once and reuses it, since the fade asks for it on every step. A
// null result is remembered too, which is why callers check it.
Engine::Material* LockableArea::MaterialOf(Engine::Renderer& renderer) {
    auto found = _cachedMaterials.find(&renderer);
    if (found != _cachedMaterials.end()) return found->second;
    Engine::Material* material = renderer.GetMaterial();
    _cachedMaterials.emplace(&renderer, material);
    return material;
}

void LockableArea::Lock() {
    // Cancels a fade in progress, which would otherwise go on to overwrite the locked look and
    // switch the scenery to open.
    _unlockTimer = -1.0f;
    for (const auto& renderer : _allRenderers) {
        if (!renderer) continue;
        if (Engine::Material* material = MaterialOf(*renderer)) {
            material->SetColor(ColorProperty, Engine::Color(0.1f, 0.1f, 0.1f, 1.0f));
            material->SetFloat(ColorInterpolationProperty, LockedInterpolation);
        }
    }
    SwitchScenery(true);
    _isLocked = true;
}

// Applies the first step of the fade now instead of on the next update. Unlocked is raised at the
// start of the fade, before the scenery switches, and after _isLocked is cleared, so a state check
// made by a listener finds the area already open.
void LockableArea::Unlock() {
    _unlockTimer = 0.0f;
    StepUnlock(0.0f);
    _isLocked = false;
    Unlocked.Raise();
}

void LockableArea::Update() {
    if (_unlockTimer < 0.0f) return;
    _unlockTimer += Engine::Time::DeltaTime();
    StepUnlock(_unlockTimer);
}

void LockableArea::StepUnlock(float elapsed) {
    // Progress stops at 1 once the fade time is over, so the steps during the scenery delay repeat
    // the final values.
    const float progress = std::clamp(elapsed / FadeDuration, 0.0f, 1.0f);
    // Falls from FadeFrom at the start to 0 at the end, slowly at first because of the sine ease.
    const float interpolation = FadeFrom * (1.0f - Engine::EvaluateEase(Engine::Ease::InSine, progress));
    for (const auto& renderer : _allRenderers) {
        if (!renderer) continue;
        if (Engine::Material* material = MaterialOf(*renderer)) material->SetFloat(ColorInterpolationProperty, interpolation);
    }
    const float alpha = 1.0f - Engine::EvaluateEase(Engine::Ease::Unset, progress);
    Engine::MaterialPropertyBlock block;
    for (const auto& renderer : _fadeOutMeshRenderers) {
        if (!renderer) continue;
        // The renderer's current block is fetched before one value is set in it, so the loop can
        // reuse a single block without carrying values between renderers.
        renderer->GetPropertyBlock(block);
        block.SetFloat(AlphaMul, alpha);
        renderer->SetPropertyBlock(block);
    }
    // The objects that fade out must stay active until they have finished, so the scenery switches
    // only after the fade and the extra delay. Resetting the timer stops further steps.
    if (elapsed >= FadeDuration + SceneryDelay) {
        _unlockTimer = -1.0f;
        SwitchScenery(false);
    }
}

// The two object lists work in opposite ways: _deactivableObjects are active while the area is
// open, _disableOnUnlock while it is locked. The roots and list entries may be missing and are
// then skipped.
void LockableArea::SwitchScenery(bool locked) {
    if (_lockedStateRoot) _lockedStateRoot->SetActive(locked);
    if (_unlockedStateRoot) _unlockedStateRoot->SetActive(!locked);
    for (const auto& object : _deactivableObjects)
        if (object) object->SetActive(!locked);
    for (const auto& object : _disableOnUnlock)
        if (object) object->SetActive(locked);
}

}  // namespace Tundralis::Gameplay
