#pragma once

#include <memory>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/windows/IEquipmentCraftItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis {
class EquipmentItemShowcaseView;
}

namespace Tundralis::UI {

// The equipment product cell: the showcase, then the NPC info for an NPC's
// equipment or "+<gain>" with the stat's label and icon. No sufficiency colours.
class EquipmentCraftItemView : public Engine::Component {
public:
    ENGINE_CLASS(EquipmentCraftItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IEquipmentCraftItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    // The showcase's icon, where a claimed item's flight takes off.
    Engine::Image* Icon() const;

private:
    Engine::Ref<EquipmentItemShowcaseView> _equipmentItemShowcaseView;
    Engine::Ref<Engine::GameObject> _equipmentNpcInfo;
    Engine::Ref<Engine::GameObject> _equipmentCombatStatInfo;
    Engine::Ref<Engine::Text> _combatStatUnit;
    Engine::Ref<Engine::Text> _combatStatGain;
    Engine::Ref<Engine::Image> _combatStatIcon;
    std::shared_ptr<IEquipmentCraftItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
