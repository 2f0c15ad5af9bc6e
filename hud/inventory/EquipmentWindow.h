#pragma once

#include <memory>
#include <vector>

#include "hud/inventory/IEquipmentWindowViewModel.h"
#include "items/views/EquipmentItemShowcaseView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"

namespace Tundralis::UI {

// The details window of one equipment item, shown on top of the inventory:
// the showcase, the header, the kind's name and the equip button. The close
// button and the background close it.
class EquipmentWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(EquipmentWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IEquipmentWindowViewModel> viewModel);
    IEquipmentWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Brask::UICore::UIButton* button, void (EquipmentWindow::*handler)());
    void OnClose();
    void OnEquip();

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<EquipmentItemShowcaseView> _equipmentItemShowcaseView;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _equipButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _bgButton;
    Engine::Ref<Engine::Text> _equipButtonText;
    Engine::Ref<Engine::Text> _equipmentTypeText;
    std::shared_ptr<IEquipmentWindowViewModel> _viewModel;
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
