/*
 * Turns zone entries, exits, disabling and camera focus into one set of modifiers in force. The
 * event handlers first edit the zone lists, then OnModifyingZonesChanged rebuilds the set and
 * calls Release and Apply for the differences. A disabled zone defers that rebuild to the next
 * Update. Renderer modifiers can also be released for a camera pan without leaving the set, and
 * the unfocus handler applies them again.
 */
#include "world/zones/ModifyingZoneModel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "player/character/CharacterInteractionModel.h"
#include "world/camera/IGameplayCameraEvents.h"
#include "world/zones/ModifyingZone.h"
#include "world/zones/ModifyingZoneModifier.h"
#include "world/zones/ModifyingZoneModifierRenderers.h"

namespace Tundralis::Gameplay {

namespace {

template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

ModifyingZoneModel::ModifyingZoneModel(const ModifyingZoneContext& context) : _context(context) {
    _newModifiersCache.reserve(32);
    _previousModifiers.reserve(32);
    if (CharacterInteractionModel* interaction = _context.CharacterInteraction) {
        // The callbacks capture `this`, so the subscriptions are kept in members for Dispose to
        // reset.
        _interactionStarted = Engine::Subscription(interaction->InteractionStarted,
                                                   [this](IInteractable& interactable) { OnCharInteractStart(interactable); });
        _interactionEnded = Engine::Subscription(interaction->InteractionEnded,
                                                 [this](IInteractable& interactable) { OnCharInteractEnd(interactable); });
    }
    if (IGameplayCameraEvents* camera = _context.Camera) {
        _focusTarget = Engine::Subscription(camera->OnCameraFocusRouteTargetChanged,
                                            [this](Engine::Transform* target, bool ignore) { OnCameraFocusTarget(target, ignore); });
        _unfocus = Engine::Subscription(camera->OnCameraUnFocus, [this] { OnCameraUnfocus(); });
        _focusOnTaskObject = Engine::Subscription(camera->OnCameraFocusOnTaskObject,
                                                  [this](bool disable) { HandleCameraFocusOnTaskTargets(disable); });
    }
}

ModifyingZoneModel::~ModifyingZoneModel() { Dispose(); }

void ModifyingZoneModel::OnCharInteractStart(IInteractable& interactable) {
    auto* zone = dynamic_cast<ModifyingZone*>(&interactable);
    if (zone == nullptr) return;
    // The context goes in before the rebuild, because OnPlayerEnter gives nothing from a zone
    // without one and Apply works on the models it holds.
    zone->LoadContext(_context);
    ZoneEnteredInternal(*zone);
    OnModifyingZonesChanged();
    ZoneEntered.Raise(*zone);
}

void ModifyingZoneModel::OnCharInteractEnd(IInteractable& interactable) {
    auto* zone = dynamic_cast<ModifyingZone*>(&interactable);
    if (zone == nullptr) return;
    ZoneExited(*zone, false);
    OnModifyingZonesChanged();
    ZoneLeft.Raise(*zone);
}

// Repeated entries are counted: two starts and one end leave a count of 1, and only the second end
// removes the zone. A repeated entry keeps the zone's first place in the order, which matters to
// the merge.
void ModifyingZoneModel::ZoneEnteredInternal(ModifyingZone& zone) {
    for (ActiveZone& entry : _activeZones)
        if (entry.zone == &zone) {
            ++entry.count;
            return;
        }
    ActiveZone entry;
    entry.zone = &zone;
    entry.count = 1;
    entry.disabled = Engine::Subscription(zone.OnDisabled, [this](ModifyingZone& disabled) { OnModifyingZoneDisabled(disabled); });
    _activeZones.push_back(std::move(entry));
}

void ModifyingZoneModel::ZoneExited(ModifyingZone& zone, bool forceFull) {
    auto it = std::find_if(_activeZones.begin(), _activeZones.end(),
                           [&zone](const ActiveZone& entry) { return entry.zone == &zone; });
    // An exit for a zone no longer listed changes nothing, such as one that arrives after the zone
    // was disabled.
    if (it == _activeZones.end()) return;
    // `forceFull` drops the zone however many entries are still open.
    it->count = forceFull ? 0 : it->count - 1;
    if (it->count > 0) return;
    _activeZones.erase(it);
}

void ModifyingZoneModel::OnModifyingZoneDisabled(ModifyingZone& zone) {
    ZoneExited(zone, true);
    // Removes every copy, since successive camera captures can list a zone more than once.
    std::erase(_cameraCapturedZones, &zone);
    // The set is recomputed next frame; a zone being destroyed takes its
    // modifiers with it at the end of this one, so they are released now.
    if (zone.IsMarkedForDestroy() || zone.GetGameObject()->IsMarkedForDestroy()) {
        for (ModifyingZoneModifier* modifier : zone.Modifiers()) {
            // Only a modifier in force is released. Taking it out of `_previousModifiers` keeps
            // the next rebuild from calling Release on it again once it is destroyed.
            if (!Contains(_previousModifiers, modifier)) continue;
            modifier->Release();
            std::erase(_previousModifiers, modifier);
            std::erase(_tempDisabledModifiersOnCameraPan, modifier);
        }
    }
    _updateNextFrame = true;
}

// Rebuilds the set from scratch and compares it with the last one, so a modifier in both gets no
// call. Releases all come before applies: when one modifier replaces another of its kind, the old
// one puts its values back before the new one writes.
void ModifyingZoneModel::OnModifyingZonesChanged() {
    _newModifiersCache.clear();
    for (ActiveZone& entry : _activeZones) entry.zone->OnPlayerEnter(_newModifiersCache);
    // Camera zones come after the player's zones, so that their modifiers can replace those
    // already chosen.
    for (ModifyingZone* zone : _cameraCapturedZones) zone->ForceActivateForCamera(_newModifiersCache);
    for (size_t i = 0; i < _previousModifiers.size(); ++i) {
        ModifyingZoneModifier* old = _previousModifiers[i];
        if (Contains(_newModifiersCache, old)) continue;
        // Looks for the same pointer in the part already passed, so a repeat is released once. In
        // {A, B, A} the last A is found at index 0 and skipped.
        if (std::find(_previousModifiers.begin(), _previousModifiers.begin() + static_cast<std::ptrdiff_t>(i), old) !=
            _previousModifiers.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        old->Release();
    }
    for (size_t i = 0; i < _newModifiersCache.size(); ++i) {
        ModifyingZoneModifier* fresh = _newModifiersCache[i];
        if (Contains(_previousModifiers, fresh)) continue;
        if (std::find(_newModifiersCache.begin(), _newModifiersCache.begin() + static_cast<std::ptrdiff_t>(i), fresh) !=
            _newModifiersCache.begin() + static_cast<std::ptrdiff_t>(i))
            continue;
        fresh->Apply();
    }
    // Repeats are copied along with the rest, which is why the release loop tests for them as
    // well.
    _previousModifiers.assign(_newModifiersCache.begin(), _newModifiersCache.end());
    _newModifiersCache.clear();
}

void ModifyingZoneModel::OnCameraFocusTarget(Engine::Transform* target, bool ignoreModifyingZone) {
    if (ignoreModifyingZone || target == nullptr) return;
    // The box starts as a point at the target's position, so a target without colliders or
    // renderers still has a place to search.
    Engine::Bounds box(target->GetPosition(), glm::vec3(0.0f));
    std::vector<Engine::Collider*> colliders;
    target->GetGameObject()->GetComponentsInChildren(colliders);
    // Triggers are left out, so a trigger volume on the target does not widen the search.
    for (Engine::Collider* collider : colliders)
        if (collider->IsEnabled() && !collider->IsTrigger()) box.Encapsulate(collider->GetBounds());
    std::vector<Engine::Renderer*> renderers;
    target->GetGameObject()->GetComponentsInChildren(renderers);
    for (Engine::Renderer* renderer : renderers)
        if (dynamic_cast<Engine::ParticleSystemRenderer*>(renderer) == nullptr) box.Encapsulate(renderer->GetBounds());
    glm::vec3 size = box.GetSize();
    // A target below one unit on all three axes is searched with a unit cube: (0.5, 0.2, 0.9)
    // becomes (1, 1, 1), while (2, 0.1, 0.1) stays as it is.
    if (size.x < 1.0f && size.y < 1.0f && size.z < 1.0f) size = glm::vec3(1.0f);
    Engine::Physics::OverlapBox(box.center, size * 0.5f, _overlapCache);
    _capturedCache.clear();
    for (Engine::Collider* hit : _overlapCache) {
        if (!hit->IsTrigger()) continue;
        auto* zone = hit->GetGameObject()->GetComponent<ModifyingZone>();
        // A zone with several trigger colliders in the box is captured once.
        if (zone != nullptr && !Contains(_capturedCache, zone)) _capturedCache.push_back(zone);
    }
    if (!_capturedCache.empty()) OnCameraEnterZone(_capturedCache);
}

void ModifyingZoneModel::OnCameraEnterZone(const std::vector<ModifyingZone*>& zones) {
    // Zones are added to those of an earlier focus, which stay captured until ResetCameraEnterZone
    // or until they are disabled.
    _cameraCapturedZones.insert(_cameraCapturedZones.end(), zones.begin(), zones.end());
    for (ModifyingZone* zone : _cameraCapturedZones) zone->LoadContext(_context);
    OnModifyingZonesChanged();
}

void ModifyingZoneModel::ResetCameraEnterZone() {
    _cameraCapturedZones.clear();
    OnModifyingZonesChanged();
}

void ModifyingZoneModel::OnCameraUnfocus() {
    // The reset comes first, so the checks below see the set as it is without the camera's zones.
    ResetCameraEnterZone();
    if (_tempDisabledModifiersOnCameraPan.empty()) return;
    // Only what is still in force comes back: a modifier that lost its kind
    // or whose zone was left during the focus stays released.
    for (ModifyingZoneModifier* modifier : _tempDisabledModifiersOnCameraPan) {
        if (!Contains(_previousModifiers, modifier)) continue;
        const bool carried = std::any_of(_activeZones.begin(), _activeZones.end(),
                                         [modifier](const ActiveZone& entry) { return entry.zone->Carries(modifier); });
        if (carried) modifier->Apply();
    }
    _tempDisabledModifiersOnCameraPan.clear();
}

void ModifyingZoneModel::HandleCameraFocusOnTaskTargets(bool disableActiveRendererModifiers) {
    if (disableActiveRendererModifiers) DisableRendererModifiers();
}

void ModifyingZoneModel::DisableRendererModifiers() {
    for (ActiveZone& entry : _activeZones)
        for (ModifyingZoneModifier* modifier : entry.zone->Modifiers()) {
            auto* renderers = dynamic_cast<ModifyingZoneModifierRenderers*>(modifier);
            if (renderers == nullptr) continue;
            // Noted once even when several pans ask for it, so the unfocus applies it a single
            // time.
            if (!Contains(_tempDisabledModifiersOnCameraPan, modifier)) _tempDisabledModifiersOnCameraPan.push_back(modifier);
            // Released without being taken out of `_previousModifiers`. If a later rebuild drops
            // the modifier, its Release runs again.
            renderers->Release();
        }
}

void ModifyingZoneModel::Update() {
    if (!_updateNextFrame) return;
    // Cleared before the rebuild, so a zone disabled while it runs can ask for another. Several
    // zones disabled between two updates share one rebuild.
    _updateNextFrame = false;
    OnModifyingZonesChanged();
}

void ModifyingZoneModel::Dispose() {
    // The destructor calls this too, so the flag keeps an earlier explicit Dispose from being
    // repeated.
    if (_disposed) return;
    _disposed = true;
    for (ModifyingZoneModifier* modifier : _previousModifiers) modifier->Release();
    // The cache is emptied at the end of each rebuild, so this finds something only when Dispose
    // is called from within one.
    for (ModifyingZoneModifier* modifier : _newModifiersCache) modifier->Release();
    // Zones can outlive the model, and their disable events must no longer call into it.
    for (ActiveZone& entry : _activeZones) entry.disabled.Reset();
    _previousModifiers.clear();
    _newModifiersCache.clear();
    _interactionStarted.Reset();
    _interactionEnded.Reset();
    _focusTarget.Reset();
    _unfocus.Reset();
    _focusOnTaskObject.Reset();
}

}  // namespace Tundralis::Gameplay
