/*
 * Declares a window that holds no logic of its own: the button references come from serialized
 * fields or SetButtons, the behaviour from the view model given to Init. Clicks pass through
 * private handlers to that view model.
 */
#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "sdk/ads/IRateUsWindowViewModel.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis {

// The rate-us prompt: a rate button and a close button, each forwarded to
// the view model while the window is enabled.
class RateUsWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(RateUsWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.RateUsWindow";

    void ReadFields(Engine::FieldReader& fields) override;

    // The window shares ownership of the view model, and a second call replaces the first.
    void Init(std::shared_ptr<IRateUsWindowViewModel> viewModel);
    IRateUsWindowViewModel* ViewModel() const { return _viewModel.get(); }
    // Listeners are attached to the buttons in OnEnable, so buttons set on an enabled window are
    // heard only after it is enabled again.
    void SetButtons(Brask::UICore::UIButton* rate, Brask::UICore::UIButton* close) {
        _rateButton = rate;
        _closeButton = close;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRateClicked();
    void OnCloseClicked();

    Engine::Ref<Brask::UICore::UIButton> _rateButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<IRateUsWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _rateClick;
    Brask::UICore::ButtonClickListening _closeClick;
};

}  // namespace Tundralis
