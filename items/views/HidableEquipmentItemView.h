#pragma once

#include <memory>

#include "items/views/EquipmentItemView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Tundralis {

// The skins tab's cell: the equipment cell with the missing state, the get
// label and the discount label, each set once.
class HidableEquipmentItemView : public EquipmentItemView {
public:
    ENGINE_CLASS(HidableEquipmentItemView, EquipmentItemView)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IInventoryItemViewModel> viewModel, Brask::Reactive::IReactivePropertyRootObserver* observer,
              bool isInteractable, Engine::ScrollRect* scrollRect) override;

private:
    Engine::Ref<Engine::GameObject> _missingState;
    Engine::Ref<Engine::GameObject> _getLabel;
    Engine::Ref<Engine::GameObject> _discountLabel;
};

}  // namespace Tundralis
