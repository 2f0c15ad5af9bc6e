/*
 * Runs the entrance as a scene component that can be found by its id, shows one of two looks and
 * opens a prompt window at its UI owner. ReadFields or Configure supplies the id and the
 * references; Awake then registers the entrance and OnDestroy takes it out again. TryStartInteract
 * gives the window a view model with a callback that leads back to ExpeditionEntered, which locks
 * the entrance.
 */
#include "expeditions/hub/ExpeditionEntrance.h"

#include <memory>

#include "expeditions/ui/ExpeditionEntranceGoWindow.h"
#include "expeditions/ui/ExpeditionEntranceGoWindowViewModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

// A missing holder, adapter or UI model comes out as null, so callers need a single check.
Brask::UICore::UIModel* UIOf(IModelsHolder* models) {
    auto* adapter = models != nullptr ? models->Get<UI::UIModelPersistentAdapter>(true) : nullptr;
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

}  // namespace

void ExpeditionEntrance::ReadFields(Engine::FieldReader& fields) {
    ModelsAccessibleComponent::ReadFields(fields);
    _id = SerializableGuid(fields.String("_id"));
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_visualContainer", _visualContainer);
    fields.Reference("_visualContainerLocked", _visualContainerLocked);
    _interactable = fields.Bool("_interactable", true);
}

void ExpeditionEntrance::Configure(const SerializableGuid& id, Brask::UICore::UIOwner* owner, Engine::GameObject* normal,
                                   Engine::GameObject* locked) {
    // The old registration has to go first, since Register returns at once while _registeredId is
    // set and the new id would never be entered.
    Unregister();
    _id = id;
    _uiOwner = owner;
    _visualContainer = normal;
    _visualContainerLocked = locked;
    // Before Awake the values are only stored, and Awake does the registering.
    if (_awake) Register();
}

void ExpeditionEntrance::Awake() {
    ModelsAccessibleComponent::Awake();
    _awake = true;
    Register();
}

void ExpeditionEntrance::OnDestroy() {
    ModelsAccessibleComponent::OnDestroy();
    Unregister();
}

// _registeredId remembers the id actually entered, apart from _id, so Unregister finds the right
// entries even after _id has changed. An entrance with no id or an empty one stays unregistered.
void ExpeditionEntrance::Register() {
    if (!_registeredId.empty()) return;
    _registeredId = _id.Value.value_or("");
    if (_registeredId.empty()) return;
    SceneObjectsRegistry::IncludeGuidOwner<ExpeditionEntrance>(_registeredId, this);
    SceneObjectsRegistry::IncludeGuidOwner<Expeditions::IExpeditionEntrance>(_registeredId, this);
}

void ExpeditionEntrance::Unregister() {
    if (_registeredId.empty()) return;
    // Each entry is removed only while this entrance still owns it; if another object has taken
    // over the id, that object's entry stays. The two types are separate entries, so each gets its
    // own check.
    if (SceneObjectsRegistry::GetGuidOwner<ExpeditionEntrance>(_registeredId, true) == this)
        SceneObjectsRegistry::ExcludeGuidOwner<ExpeditionEntrance>(_registeredId);
    if (SceneObjectsRegistry::GetGuidOwner<Expeditions::IExpeditionEntrance>(_registeredId, true) == this)
        SceneObjectsRegistry::ExcludeGuidOwner<Expeditions::IExpeditionEntrance>(_registeredId);
    _registeredId.clear();
}

// The two looks are switched in opposition, so with both containers present just one is active. A
// missing container is skipped, and the state is stored either way.
void ExpeditionEntrance::SetInteractable(bool enabled) {
    _interactable = enabled;
    if (Engine::GameObject* normal = _visualContainer.Get()) normal->SetActive(enabled);
    if (Engine::GameObject* locked = _visualContainerLocked.Get()) locked->SetActive(!enabled);
}

bool ExpeditionEntrance::TryStartInteract() {
    IModelsHolder* models = InvokeRetriveModels();
    Brask::UICore::UIModel* ui = UIOf(models);
    // Without a UI no window opens, yet the result is still true, as it is at the end.
    if (ui == nullptr) return true;
    // The callback runs later, when the entrance may be gone, so it holds a Ref and checks it
    // instead of using this.
    Engine::Ref<ExpeditionEntrance> self(this);
    ui->ShowWorldWindow<ExpeditionEntranceGoWindow>(_uiOwner.Get(), [models, self](ExpeditionEntranceGoWindow* window) {
        if (window == nullptr) return;
        window->Init(std::make_shared<ExpeditionEntranceGoWindowViewModel>(*models, [self] {
            if (ExpeditionEntrance* entrance = self.Get()) entrance->ExpeditionEntered();
        }));
    });
    return true;
}

void ExpeditionEntrance::EndInteract() {
    if (Brask::UICore::UIModel* ui = UIOf(InvokeRetriveModels())) ui->HideWorldWindow<ExpeditionEntranceGoWindow>(_uiOwner.Get());
}

}  // namespace Tundralis::Gameplay
