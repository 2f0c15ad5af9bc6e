#pragma once

#include <memory>
#include <vector>

#include "hud/ScavengeType.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scavenges/ui/CostButtonComponent.h"
#include "scavenges/ui/IScavengeEntranceWindowViewModel.h"
#include "scavenges/ui/ItemDisplayComponent.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {
class ResourcesPanelView;
}

namespace Tundralis {

class IModelsHolder;

// The full-screen entrance window: title, picture, the items to find, the
// level-unlocked note, the currency bar, and the start button with the fuel
// cost (or its inactive twin while the fuel is short) and the close button.
class ScavengeEntranceWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(ScavengeEntranceWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Shows the window on top for the level of `type` the story offers now,
    // over the state's models; nothing without the UI.
    static void Open(ScavengeType type, IModelsHolder& models);

    // The window owns the view model from now on and disposes it when released.
    void Init(std::shared_ptr<IScavengeEntranceWindowViewModel> viewModel);
    IScavengeEntranceWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnStartClicked();
    void OnStartInactiveClicked();
    void OnCloseClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetStartButtonActive(bool hasEnoughFuel);
    void DrawItems();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Brask::UICore::UIButton> _startButtonInactive;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<CostButtonComponent> _startButtonComponent;
    Engine::Ref<CostButtonComponent> _startButtonComponentInactive;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<UI::ResourcesPanelView> _resourcesPanelView;
    Engine::Ref<Engine::Text> _levelkUpText;
    std::vector<Engine::Ref<ItemDisplayComponent>> _items;
    std::shared_ptr<IScavengeEntranceWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _start;
    Brask::UICore::ButtonClickListening _startInactive;
    Brask::UICore::ButtonClickListening _close;
};

}  // namespace Tundralis
