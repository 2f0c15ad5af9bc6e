/*
 * Declares the view of one equipment slot and the record that ties a slot to such a view. The view
 * shares ownership of its view model but only points at the observer, which must therefore live as
 * long as changes can arrive.
 */
#pragma once

#include <memory>

#include "items/inventory/EquipmentSlot.h"
#include "items/views/EquipmentItemView.h"
#include "items/views/EquipmentSlotViewModel.h"
#include "items/views/OverrideEquipmentViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}

namespace Tundralis {

// Draws one slot: the empty-slot icon, the worn piece's cell, or the override picture.
class EquipmentSlotView : public Engine::Component {
public:
    ENGINE_CLASS(EquipmentSlotView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // May be called again to show another slot model; a null model leaves the view unbound.
    void Init(std::shared_ptr<IEquipmentSlotViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver& observer);
    IEquipmentSlotViewModel* ViewModel() const { return _viewModel.get(); }

private:
    // A null cell model means the slot is empty.
    void OnEquipmentChange(const std::shared_ptr<IEquipmentItemViewModel>& viewModel);
    // Needs a non-null _viewModel, which Init checks before calling.
    void TryDrawOverride();

    Engine::Ref<Engine::Image> _iconImg;
    Engine::Ref<EquipmentItemView> _equipmentItemView;
    Engine::Ref<OverrideEquipmentView> _overrideEquipmentView;
    std::shared_ptr<IEquipmentSlotViewModel> _viewModel;
    Brask::Reactive::IReactivePropertyRootObserver* _reactivePropertyObserver = nullptr;
};

// An authored pairing of a slot with its view.
struct EquipmentSlotPair {
    // Stays Unset until a slot is assigned.
    EquipmentSlot _slot = EquipmentSlot::Unset;
    Engine::Ref<EquipmentSlotView> _view;
    EquipmentSlot Slot() const { return _slot; }
    // Null when no view is referenced.
    EquipmentSlotView* View() const { return _view.Get(); }
};

}  // namespace Tundralis
