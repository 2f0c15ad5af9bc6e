#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/windows/ILeaveWithResourcesInfoWindowViewModel.h"
#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class Template;
}

namespace Tundralis::Gameplay {

// The leave summary the expedition and the scavenge exits share: the items
// gathered (or the no-items note), the title, the NPC's name and portrait,
// the theme picture, and a leave button whose picture tells whether the
// location's goal is done, with a close button to stay.
class LeaveWithResourcesInfoWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(LeaveWithResourcesInfoWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ILeaveWithResourcesInfoWindowViewModel> viewModel);
    ILeaveWithResourcesInfoWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnLeaveClicked();
    void OnCloseClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowingCompleted() override;
    void OnHidingStarted() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _leaveButton;
    Engine::Ref<Engine::Image> _leaveButtonBackground;
    std::string _completedLeaveButtonGraphic;
    std::string _notCompletedLeaveButtonGraphic;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<Engine::GameObject> _noItemsText;
    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::GameObject> _completeThemeHolder;
    Engine::Ref<Engine::Text> _npcName;
    Engine::Ref<Engine::Image> _npcAvatar;
    Engine::Ref<Engine::Image> _themeImage;
    std::vector<Engine::Ref<InventoryItemViewComponent>> _items;
    std::shared_ptr<ILeaveWithResourcesInfoWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _leave;
    Brask::UICore::ButtonClickListening _close;
};

}  // namespace Tundralis::Gameplay
