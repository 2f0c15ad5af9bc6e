/*
 * Binds the offer panel and the skip button to the view model on top of the base station window.
 * Two subscriptions drive the panel: its visibility, and the offer it shows. The panel is redrawn
 * when it appears and when a new offer arrives while it is visible. Skip clicks go the other way,
 * to the view model, while the window is enabled.
 */
#include "hud/windows/ToolUpgradeWorldWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/windows/IToolUpgradeAvailableViewModel.h"
#include "hud/windows/ToolUpgradeAvailableView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void ToolUpgradeWorldWindow::ReadFields(Engine::FieldReader& fields) {
    CraftWorldWindowBase::ReadFields(fields);
    fields.Reference("_toolUpgradeAvailableView", _toolUpgradeAvailableView);
    fields.Reference("_skipTimeButton", _skipTimeButton);
}

void ToolUpgradeWorldWindow::SetOfferParts(ToolUpgradeAvailableView* offer, Brask::UICore::UIButton* skip) {
    _toolUpgradeAvailableView = offer;
    _skipTimeButton = skip;
}

void ToolUpgradeWorldWindow::Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel) {
    CraftWorldWindowBase::Init(std::move(viewModel));
    // The base Init stores the view model, so it has to run before this check and the
    // subscriptions below.
    if (_viewModel == nullptr) return;
    ICraftWorldWindowViewModel& vm = *_viewModel;
    if (_toolUpgradeAvailableView.Get() != nullptr) {
        Subscribe(vm.IsCraftAvailableViewVisible(), this, [this](const bool& visible) { ShowOffer(visible); });
        // No immediate call is wanted here, since ShowOffer draws the current offer. An offer that
        // changes while the panel is hidden is skipped and picked up by ShowOffer at the next
        // showing.
        SubscribeWithoutImmediateCall(vm.ToolUpgradeAvailableViewModel(), this,
                                      [this](const std::shared_ptr<IToolUpgradeAvailableViewModel>& offer) {
                                          ToolUpgradeAvailableView* view = _toolUpgradeAvailableView.Get();
                                          if (view != nullptr && offer != nullptr &&
                                              _viewModel->IsCraftAvailableViewVisible()->Value())
                                              view->Init(offer, *this);
                                      });
    }
    Subscribe(vm.IsSkipButtonVisible(), this, [this](const bool& visible) {
        Brask::UICore::UIButton* skip = _skipTimeButton.Get();
        Appear(skip != nullptr ? skip->GetGameObject() : nullptr, visible);
    });
}

// Makes the panel appear before filling it, and reads the offer's value at that moment, so a
// reopened panel never shows an older offer. With a null offer the panel appears with its previous
// contents.
void ToolUpgradeWorldWindow::ShowOffer(bool visible) {
    ToolUpgradeAvailableView* view = _toolUpgradeAvailableView.Get();
    if (view == nullptr) return;
    Appear(view->GetGameObject(), visible);
    if (!visible || _viewModel == nullptr) return;
    if (const auto& offer = _viewModel->ToolUpgradeAvailableViewModel()->Value()) view->Init(offer, *this);
}

void ToolUpgradeWorldWindow::OnSkipTimeButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeButtonClick();
}

void ToolUpgradeWorldWindow::OnEnabled() {
    CraftWorldWindowBase::OnEnabled();
    Listen(_skipTimeButton, this, &ToolUpgradeWorldWindow::OnSkipTimeButtonClick, true);
}

void ToolUpgradeWorldWindow::OnDisabled() {
    // Undoes the listening of OnEnabled with the same button and handler, before the base is
    // disabled.
    Listen(_skipTimeButton, this, &ToolUpgradeWorldWindow::OnSkipTimeButtonClick, false);
    CraftWorldWindowBase::OnDisabled();
}

}  // namespace Tundralis::UI
