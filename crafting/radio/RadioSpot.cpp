/*
 * Binds the scene's radio object to the registry under its GUID and gives other code its UI owner,
 * focus point and signal effect. Awake registers the spot and OnDestroy takes it out again, so the
 * GUID must be set before Awake and stay unchanged until destruction.
 */
#include "crafting/radio/RadioSpot.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void RadioSpot::ReadFields(Engine::FieldReader& fields) {
    _guid = fields.String("_guid");
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_radioSignalVFX", _radioSignalVFX);
    fields.Reference("_radioVisualTransform", _radioVisualTransform);
}

Brask::UICore::UIOwner* RadioSpot::UIOwner() const { return _uiOwner.Get(); }

void RadioSpot::SetUIOwner(Brask::UICore::UIOwner* owner) { _uiOwner = Engine::Ref<Brask::UICore::UIOwner>(owner); }

void RadioSpot::SetRadioSignalVFX(Engine::GameObject* vfx) { _radioSignalVFX = Engine::Ref<Engine::GameObject>(vfx); }

void RadioSpot::SetRadioVisualTransform(Engine::Transform* visual) {
    _radioVisualTransform = Engine::Ref<Engine::Transform>(visual);
}

// Falls back to the spot's own transform when the visual reference yields nothing.
Engine::Transform* RadioSpot::FocusPoint() const {
    if (Engine::Transform* visual = _radioVisualTransform.Get()) return visual;
    return GetTransform();
}

void RadioSpot::UpdateRadioSignalState(bool activate) {
    // Without a signal effect the call does nothing.
    if (Engine::GameObject* vfx = _radioSignalVFX.Get()) vfx->SetActive(activate);
}

void RadioSpot::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<IRadioSpot>(_guid, this);
    // Remembered so that a spot destroyed without having woken leaves the registry alone.
    _registered = true;
}

void RadioSpot::OnDestroy() {
    // Another spot may have taken the GUID since; leave it registered.
    if (_registered && SceneObjectsRegistry::GetGuidOwner<IRadioSpot>(_guid, true) == this)
        SceneObjectsRegistry::ExcludeGuidOwner<IRadioSpot>(_guid);
    _registered = false;
}

}  // namespace Tundralis
