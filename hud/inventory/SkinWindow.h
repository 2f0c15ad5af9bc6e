/*
 * Declares the window that shows one skin and passes its button clicks to an ISkinWindowViewModel.
 * Init hands over the view model, which the window shares with its creator. The labels, images and
 * buttons are references read as fields, so their objects belong to the scene and not to this
 * class. The listenings made for the buttons are kept in one list beside the view model.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/inventory/SkinWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/widgets/UIButtonWithVisuals.h"

namespace Tundralis::UI {

// The details window of one outfit, backpack or tool skin, on top of the inventory.
class SkinWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(SkinWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ISkinWindowViewModel> viewModel);
    ISkinWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The handler is a member of the interface, takes no arguments and returns nothing, so the
    // window never depends on the concrete view model.
    void Bind(Brask::UICore::UIButton* button, void (ISkinWindowViewModel::*handler)());

    Engine::Ref<Engine::Text> _name;
    Engine::Ref<Engine::Text> _headerLabel;
    Engine::Ref<Engine::Text> _equipButtonLabel;
    Engine::Ref<Engine::Text> _setName;
    Engine::Ref<Engine::Text> _purchaseButtonLabel;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _headerBackground;
    Engine::Ref<Engine::GameObject> _newLabel;
    Engine::Ref<Engine::GameObject> _discountLabel;
    Engine::Ref<Brask::UICore::UIButtonWithVisuals> _equipButton;
    Engine::Ref<Brask::UICore::UIButton> _purchaseButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundButton;
    std::string _headerBackgroundPurchaseState;
    std::string _headerBackgroundOwnedState;
    // Null until a view model is held, so ViewModel() can return null.
    std::shared_ptr<ISkinWindowViewModel> _viewModel;
    // Declared after _viewModel and so destroyed before it: the listenings go while the view model
    // is still held.
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
