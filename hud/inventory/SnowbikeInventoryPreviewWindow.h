#pragma once

#include <memory>

#include "hud/inventory/ISnowbikeInventoryPreviewWindowViewModel.h"
#include "hud/inventory/SnowbikePreviewWindow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// The preview of one owned snowbike skin on top of the inventory, with a
// button that equips or takes off the skin; it works only when enabled.
class SnowbikeInventoryPreviewWindow : public SnowbikePreviewWindow {
public:
    ENGINE_CLASS(SnowbikeInventoryPreviewWindow, SnowbikePreviewWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISnowbikePreviewWindowViewModel> viewModel) override;
    ISnowbikeInventoryPreviewWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void SubscribeEvents() override;

private:
    void OnEquipButtonClicked();

    Engine::Ref<Brask::UICore::UIButton> _equipButton;
    Engine::Ref<Engine::Text> _equipButtonText;
    std::shared_ptr<ISnowbikeInventoryPreviewWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
