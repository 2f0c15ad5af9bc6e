/*
 * Puts the dog's mesh and materials from the view model onto a skinned mesh renderer and switches
 * that renderer's object on or off. Init binds the look as a followed property but reads the
 * visibility once.
 */
#include "hud/inventory/DogInventoryView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void DogInventoryView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_skinnedMeshRenderer", _skinnedMeshRenderer);
}

void DogInventoryView::Init(std::shared_ptr<IDogInventoryViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // Drops the handlers of an earlier Init, so a replaced view model can no longer change the
    // mesh.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->DogVisualDataProperty(), this,
                       [this](const DogVisualData& data) { SetDogMesh(data.first, data.second); });
    // Not followed afterwards: if the dog becomes available later, it appears only after another
    // Init or a direct SetDogVisibility call.
    SetDogVisibility(_viewModel->IsDogVisibleInInventory());
}

void DogInventoryView::SetDogMesh(std::shared_ptr<const Engine::Mesh> mesh,
                                  const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get();
    if (renderer == nullptr) return;
    // Mesh and materials are applied independently: a null mesh or an empty list keeps what the
    // renderer already has.
    if (mesh != nullptr) renderer->SetSharedMesh(std::move(mesh));
    if (!materials.empty()) renderer->SetSharedMaterials(materials);
}

void DogInventoryView::SetDogVisibility(bool visible) {
    if (Engine::SkinnedMeshRenderer* renderer = _skinnedMeshRenderer.Get()) renderer->GetGameObject()->SetActive(visible);
}

// Enabling the view again does not bring the dog back by itself.
void DogInventoryView::OnDisable() {
    SetDogVisibility(false);
    Component::OnDisable();
}

}  // namespace Tundralis::UI
