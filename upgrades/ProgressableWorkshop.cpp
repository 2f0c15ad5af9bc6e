/*
 * Makes a scene station reachable by its progressable id and switches what the station shows. The
 * id has to be set, by ReadFields or SetId, before Awake registers the station under it; OnDestroy
 * takes the entries out again. `_registered` links the two by remembering whether this instance
 * won the id.
 */
#include "upgrades/ProgressableWorkshop.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/EnumFields.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis {

void ProgressableWorkshop::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _id = Gameplay::Tasks::EnumFields::Read(fields, "_id", ProgressableId::SnowmobilePlow);
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_effectParent", _effectParent);
    fields.Reference("_productionAvailableContainer", _productionAvailableContainer);
    fields.Reference("_progressableNotInteractableContainer", _progressableNotInteractableContainer);
}

Brask::UICore::UIOwner* ProgressableWorkshop::UIOwner() const { return _uiOwner.Get(); }
Engine::Transform* ProgressableWorkshop::EffectParent() const { return _effectParent.Get(); }

void ProgressableWorkshop::SetContainers(Engine::GameObject* available, Engine::GameObject* notInteractable) {
    _productionAvailableContainer = Engine::Ref<Engine::GameObject>(available);
    _progressableNotInteractableContainer = Engine::Ref<Engine::GameObject>(notInteractable);
}

void ProgressableWorkshop::SetEffectParent(Engine::Transform* parent) { _effectParent = Engine::Ref<Engine::Transform>(parent); }

void ProgressableWorkshop::SetInteractionState(bool enabled) {
    // Stored first and regardless of the containers, both of which are optional. When both are
    // present, exactly one of them is active afterwards.
    _isInteractable = enabled;
    if (Engine::GameObject* available = _productionAvailableContainer.Get()) available->SetActive(enabled);
    if (Engine::GameObject* locked = _progressableNotInteractableContainer.Get()) locked->SetActive(!enabled);
}

void ProgressableWorkshop::Awake() {
    SceneObjectsRegistry::Include<ProgressableWorkshop>(static_cast<int>(_id), this);
    // Reads the entry back to learn who holds the id: if another station took it first, the
    // pointers differ and this one skips the second registration.
    _registered = SceneObjectsRegistry::Get<ProgressableWorkshop>(static_cast<int>(_id), true) == this;
    // The story tasks frame the station through its narrow interface.
    if (_registered) SceneObjectsRegistry::Include<IProgressableWorkshop>(static_cast<int>(_id), this);
}

void ProgressableWorkshop::OnDestroy() {
    // A refused duplicate leaves the registered station alone.
    if (_registered) {
        // The key is the current `_id`, so the id must not change between Awake and here, or the
        // wrong entry would be removed.
        SceneObjectsRegistry::Exclude<ProgressableWorkshop>(static_cast<int>(_id));
        SceneObjectsRegistry::Exclude<IProgressableWorkshop>(static_cast<int>(_id));
    }
    _registered = false;
}

}  // namespace Tundralis
