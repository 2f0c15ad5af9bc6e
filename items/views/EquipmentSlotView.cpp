/*
 * Binds one slot's widgets to a slot view model. Init drops the old bindings, takes over the new
 * model and subscribes to its worn piece; each change then hides the equipment cell or fills it
 * again. The override picture and the slot icon are set once per Init.
 */
#include "items/views/EquipmentSlotView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyRootObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis {

void EquipmentSlotView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_iconImg", _iconImg);
    fields.Reference("_equipmentItemView", _equipmentItemView);
    fields.Reference("_overrideEquipmentView", _overrideEquipmentView);
}

void EquipmentSlotView::Init(std::shared_ptr<IEquipmentSlotViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyRootObserver& observer) {
    // Stored before subscribing, because OnEquipmentChange hands it on to the cell.
    _reactivePropertyObserver = &observer;
    // A view that is initialised again must first stop listening to its former view model.
    observer.Unsubscribe(this);
    // Puts the new model into _viewModel, so it has to precede every read of that field below.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->EquipmentViewModel(), this,
                       [this](const std::shared_ptr<IEquipmentItemViewModel>& cell) { OnEquipmentChange(cell); });
    if (Engine::Image* icon = _iconImg.Get()) icon->SetSprite(_viewModel->Icon());
    TryDrawOverride();
}

void EquipmentSlotView::OnEquipmentChange(const std::shared_ptr<IEquipmentItemViewModel>& viewModel) {
    // While the slot is overridden, the worn piece's cell is left alone.
    if (_viewModel == nullptr || _viewModel->IsOverridden()) return;
    EquipmentItemView* cell = _equipmentItemView.Get();
    if (cell == nullptr) return;
    if (viewModel == nullptr) {
        cell->GetGameObject()->SetActive(false);
        return;
    }
    cell->GetGameObject()->SetActive(true);
    cell->Init(viewModel, _reactivePropertyObserver, true, nullptr);
}

void EquipmentSlotView::TryDrawOverride() {
    OverrideEquipmentView* view = _overrideEquipmentView.Get();
    if (view == nullptr) return;
    view->GetGameObject()->SetActive(_viewModel->IsOverridden());
    // A slot without an override passes null here, and its view was just deactivated above.
    if (const IOverrideEquipmentViewModel* overridden = _viewModel->OverrideEquipmentViewModel()) view->Init(*overridden);
}

}  // namespace Tundralis
