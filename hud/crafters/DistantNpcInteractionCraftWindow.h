/*
 * Declares a window that holds three buttons and a shared view model and leaves every decision
 * about a tap to that view model. It is usable once its fields are read and Init has been called.
 */
#pragma once

#include <memory>

#include "hud/crafters/IDistantNpcInteractionCraftWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

// A crafter group's craft and trade buttons on one small screen; its buttons
// listen only while it is enabled.
class DistantNpcInteractionCraftWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(DistantNpcInteractionCraftWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDistantNpcInteractionCraftWindowViewModel> viewModel);
    // Null until Init. The pointer is borrowed, so a caller that keeps it does not keep the view
    // model alive.
    IDistantNpcInteractionCraftWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCraftClick();
    void HandleTradeClick();
    void HandleBackClick();
    // True attaches the three tap handlers, false detaches them.
    void ListenAll(bool add);

    Engine::Ref<Brask::UICore::UIButton> _craftButton;
    Engine::Ref<Brask::UICore::UIButton> _tradeButton;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    // Shared ownership: the view model lives at least as long as the window holds it here.
    std::shared_ptr<IDistantNpcInteractionCraftWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
