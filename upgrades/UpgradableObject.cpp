/*
 * Shows one visual out of a list according to the current level, and derives from that level
 * whether the object can be interacted with and which area the navmesh must rebuild. Awake
 * registers the object and listens to the objects it depends on; SetLevel then does the main work,
 * switching visuals, refreshing interactability, reporting bounds and finally raising Upgraded.
 * That last event is what makes dependent objects recompute their own interactability, so a change
 * travels along the dependency chain without polling.
 */
#include "upgrades/UpgradableObject.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/ComponentExtensions.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "player/world/ITaskObjectLocker.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace Tundralis {

namespace {

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Solid colliders below `object`; inactive children only when asked.
void SolidColliders(const Engine::GameObject& object, bool includeInactive, std::vector<Engine::Collider*>& out) {
    // Callers reuse one vector across levels, so results of the previous level have to go first.
    out.clear();
    object.GetComponentsInChildren(out, includeInactive);
    std::erase_if(out, [](const Engine::Collider* collider) { return collider->IsTrigger(); });
}

}  // namespace

void UpgradableObject::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _id = static_cast<UpgradableObjectId>(fields.Int("_id", 0));
    fields.References("_levels", _levels);
    fields.References("_objectsMustBeUpgradedFirst", _objectsMustBeUpgradedFirst);
    fields.Reference("_interactableState", _interactableState);
    fields.Reference("_notInteractableState", _notInteractableState);
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_locker", _locker);
}

ITaskObjectLocker* UpgradableObject::Locker() const {
    return _locker ? _locker->GetComponent<ITaskObjectLocker>() : nullptr;
}

void UpgradableObject::SetLevels(std::vector<UpgradableObjectLevel*> levels) { _levels.assign(levels.begin(), levels.end()); }

void UpgradableObject::SetDependencies(std::vector<UpgradableObject*> objects) {
    _objectsMustBeUpgradedFirst.assign(objects.begin(), objects.end());
}

void UpgradableObject::SetInteractableStates(Engine::GameObject* interactable, Engine::GameObject* notInteractable) {
    _interactableState = interactable;
    _notInteractableState = notInteractable;
}

UpgradableObject::StateReachedEvent& UpgradableObject::AddStateEvent(UpgradableObjectState state) {
    _stateEvents.push_back(std::make_unique<StateReachedEvent>());
    _stateEvents.back()->State = state;
    return *_stateEvents.back();
}

Brask::UICore::UIOwner* UpgradableObject::UIOwner() const { return _uiOwner.Get(); }

// Four visuals give 3. An empty list gives 0, so an object without visuals counts as being at its
// maximum while its level is 0.
int UpgradableObject::MaxLevel() const { return _levels.empty() ? 0 : static_cast<int>(_levels.size()) - 1; }

void UpgradableObject::Awake() {
    SceneObjectsRegistry::Include<IUpgradableObject>(static_cast<int>(_id), this);
    SceneObjectsRegistry::IncludeIdLessObject<Gameplay::INavmeshUpdater>(this);
    _registered = true;
    // Upgraded is also raised when a dependency loads its level, so the order in which the objects
    // are initialized does not matter.
    for (auto& dependency : _objectsMustBeUpgradedFirst)
        if (dependency)
            _dependencySubscriptions.emplace_back(dependency->Upgraded, [this](int) { OnDependencyUpgraded(); });
    // The dependency flag starts out false, so this shows the non-interactable state until
    // SetLevel runs. Objects with dependencies leave both state objects as they are until SetLevel
    // or a dependency's event.
    if (_objectsMustBeUpgradedFirst.empty()) RefreshInteractableStates();
    std::vector<Engine::Collider*> colliders;
    for (auto& level : _levels) {
        if (!level) continue;
        // Inactive children are included because the colliders of a hidden level count too: the
        // question is whether any level could ever affect the navmesh, and one hit settles it.
        SolidColliders(*level->GetGameObject(), true, colliders);
        if (!colliders.empty()) {
            _hasConfiguredNavmeshColliders = true;
            break;
        }
    }
}

void UpgradableObject::OnDestroy() {
    // The handlers capture this object, so they are dropped before anything else, even if it was
    // never registered.
    _dependencySubscriptions.clear();
    if (!_registered) return;
    SceneObjectsRegistry::Exclude<IUpgradableObject>(static_cast<int>(_id));
    SceneObjectsRegistry::ExcludeIdLessObject<Gameplay::INavmeshUpdater>(this);
    _registered = false;
}

void UpgradableObject::SetInteractability(bool isInteractable) {
    // Only the task lock's flag changes here. Unlocking does not make the object interactable
    // while its dependencies or its level still forbid it.
    _isInteractionAllowedByTaskLocker = isInteractable;
    RefreshInteractableStates();
}

void UpgradableObject::RefreshInteractableStates() {
    const bool interactable = IsInteractable();
    if (_interactableState) _interactableState->SetActive(interactable);
    if (_notInteractableState) _notInteractableState->SetActive(!interactable);
}

void UpgradableObject::OnDependencyUpgraded() { UpdateInteractionDependentOnOtherUpgradables(); }

void UpgradableObject::UpdateInteractionDependentOnOtherUpgradables() {
    // The last level leaves nothing to upgrade to. With three visuals, levels 0 and 1 pass and
    // level 2 does not, as 3 equals 2 + 1.
    bool allowed = !_levels.empty() && static_cast<int>(_levels.size()) != _level + 1;
    for (auto& dependency : _objectsMustBeUpgradedFirst)
        if (!dependency || dependency->Level() <= 0) allowed = false;
    _isInteractionAllowedByOtherUpgradables = allowed;
    RefreshInteractableStates();
}

void UpgradableObject::SetLevel(int level, bool isInitialization) {
    Engine::Bounds before;
    // Measured before the switch, because only active levels are counted and the old look's
    // colliders are about to be hidden.
    const bool hasBefore = TryGetActiveLevelsBounds(before);
    _level = level;
    for (size_t index = 0; index < _levels.size(); ++index) {
        UpgradableObjectLevel* visual = _levels[index].Get();
        if (visual == nullptr) continue;
        // The order matters to the visuals: LevelExpired comes before the active flag changes and
        // PlayParticles after it. Both are skipped on initialization, so a loaded level appears
        // without upgrade effects, and both go to hidden visuals as well as the shown one.
        if (!isInitialization) visual->LevelExpired();
        visual->GetGameObject()->SetActive(static_cast<int>(index) == level);
        if (!isInitialization) visual->PlayParticles();
        visual->EventOnLevelChanged.Raise();
    }
    // Comes before Initialized and Upgraded, so their handlers already see the interactability of
    // the new level.
    UpdateInteractionDependentOnOtherUpgradables();
    if (isInitialization) {
        _isInitialized = true;
        Initialized.Raise();
    }
    Engine::Bounds after;
    const bool hasAfter = TryGetActiveLevelsBounds(after);
    if (hasBefore || hasAfter) {
        Engine::Bounds combined = hasBefore ? before : after;
        // Both looks matter: the old one may free ground and the new one may block it. A span of 0
        // to 2 before and 1 to 4 after gives 0 to 4 on that axis.
        if (hasBefore && hasAfter) combined.Encapsulate(after);
        // The rebuilt area only grows: it covers every look shown since the scene loaded.
        if (_hasAnyColliders) combined.Encapsulate(_cachedCollidersBounds);
        _cachedCollidersBounds = combined;
        _hasAnyColliders = true;
        UpdateNavmesh();
    } else if (_hasAnyColliders) {
        // Neither look has usable bounds now, but an earlier one did, so that remembered area is
        // reported again.
        UpdateNavmesh();
    } else if (_hasConfiguredNavmeshColliders && level == MaxLevel()) {
        LogMissingBounds();
    }
    Upgraded.Raise(level);
}

// Only the first entry added for a state fires; later entries for the same state are not reached,
// and a state without an entry does nothing.
void UpgradableObject::StateChanged(UpgradableObjectState state) {
    for (const auto& entry : _stateEvents) {
        if (entry->State != state) continue;
        entry->CallStateEvent();
        return;
    }
}

UpgradableObjectLevel* UpgradableObject::GetCurrentLevel() const {
    if (_levels.empty()) return nullptr;
    // The stored level is not limited by SetLevel, so it is clamped here: with three visuals,
    // level 5 gives index 2 and level -1 gives index 0.
    const int index = std::clamp(_level, 0, static_cast<int>(_levels.size()) - 1);
    return _levels[static_cast<size_t>(index)].Get();
}

// Returns false and leaves the output untouched when no active level has a solid collider with
// readable bounds.
bool UpgradableObject::TryGetActiveLevelsBounds(Engine::Bounds& bounds) const {
    bool found = false;
    std::vector<Engine::Collider*> colliders;
    for (const auto& level : _levels) {
        if (!level || !level->GetGameObject()->IsActiveInHierarchy()) continue;
        SolidColliders(*level->GetGameObject(), false, colliders);
        for (const Engine::Collider* collider : colliders) {
            Engine::Bounds box;
            if (!Brask::ComponentExtensions::TryGetColliderBounds(collider, box)) continue;
            // The first box replaces the caller's value, so whatever the output held before does
            // not enlarge the union.
            if (!found) bounds = box;
            else bounds.Encapsulate(box);
            found = true;
        }
    }
    return found;
}

void UpgradableObject::UpdateNavmesh() {
    if (_hasAnyColliders) {
        Engine::GameObject* parent = GetGameObject()->GetParent();
        // The parent is passed as the event's object, or this object itself when it sits at the
        // top of the hierarchy.
        _onUpdateNavmesh.Raise(_cachedCollidersBounds, parent != nullptr ? parent : GetGameObject());
        return;
    }
    if (_hasConfiguredNavmeshColliders) LogMissingBounds();
}

// Lower levels answer false even when they have colliders; it depends on the configured colliders,
// not on whether bounds were found.
bool UpgradableObject::RequiresNavmeshUpdateAfterGraphLoad() const {
    return _hasConfiguredNavmeshColliders && _level == MaxLevel();
}

void UpgradableObject::ForceMaxUpgrade() { SetLevel(MaxLevel(), false); }

void UpgradableObject::LogMissingBounds() {
    // The flag is never cleared, so repeated updates of one object log a single error.
    if (_missingNavmeshBoundsLogged) return;
    _missingNavmeshBoundsLogged = true;
    const Engine::GameObject* object = GetGameObject();
    const std::string scene = object->GetScene() != nullptr ? object->GetScene()->GetName() : std::string();
    Engine::Log::Error(std::string(MissingBoundsMessage) + "Object=" + object->GetPath() +
                           ", Id=" + UpgradableObjectIdText(_id) + ", " + "Scene=" + scene +
                           ", Level=" + std::to_string(_level) + ", MaxLevel=" + std::to_string(MaxLevel()) + ", " +
                           "Active=" + BoolText(object->IsActiveInHierarchy()),
                       object);
}

}  // namespace Tundralis
