#pragma once

#include <memory>
#include <vector>

#include "hud/inventory/SnowbikeInventoryPreviewWindowViewModel.h"
#include "hud/inventory/SnowbikePreviewView.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

// The full-screen preview of one owned snowbike skin, on top of the
// inventory. The back and background buttons close it (once: they stop
// listening at the first tap); the equip button works only when enabled.
class SnowbikeInventoryPreviewWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SnowbikeInventoryPreviewWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISnowbikeInventoryPreviewWindowViewModel> viewModel);
    ISnowbikeInventoryPreviewWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBackButtonClicked();
    void OnEquipButtonClicked();
    void UnsubscribeEvents();
    void Listen(Brask::UICore::UIButton* button, void (SnowbikeInventoryPreviewWindow::*handler)());

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _bgBackButton;
    Engine::Ref<SnowbikePreviewView> _previewView;
    Engine::Ref<Brask::UICore::UIButton> _equipButton;
    Engine::Ref<Engine::Text> _equipButtonText;
    std::shared_ptr<ISnowbikeInventoryPreviewWindowViewModel> _viewModel;
    std::vector<std::pair<Engine::Ref<Brask::UICore::UIButton>, Brask::UICore::UIButtonEvent::Action>> _bound;
};

}  // namespace Tundralis::UI
