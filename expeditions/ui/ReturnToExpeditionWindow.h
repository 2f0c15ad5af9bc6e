/*
 * Declares a window with two buttons whose clicks go to a shared view model. Init supplies the
 * view model, and the enable and disable hooks start and stop the listening.
 */
#pragma once

#include <memory>

#include "expeditions/ui/IReturnToExpeditionWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::Gameplay {

// The hub window offering to go back into an interrupted segment.
class ReturnToExpeditionWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(ReturnToExpeditionWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Only stores the pointer. The click handlers read it at click time, so it may be set before
    // or after the window is enabled.
    void Init(std::shared_ptr<IReturnToExpeditionWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }
    IReturnToExpeditionWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnReturnClicked();
    void OnCloseClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _returnButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<IReturnToExpeditionWindowViewModel> _viewModel;
    // Holds the return button's listening between OnEnable and OnDisable.
    Brask::UICore::ButtonClickListening _return;
    Brask::UICore::ButtonClickListening _close;
};

}  // namespace Tundralis::Gameplay
