/*
 * Connects the HUD's pass and daily mission buttons to their view models. ReadFields collects the
 * scene references, Init swaps in a view model and subscribes to its properties, and each change
 * then runs a small callback that writes a text or switches an object on or off. Clicks go the
 * other way, from the button to the view model's HandleButtonClick, and are listened to while the
 * component is enabled. The compact view also hands the two passes' models on to its nested views.
 */
#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/gameplay/IBattlePassViewModel.h"
#include "hud/gameplay/IBattlePassesCompactViewModel.h"
#include "hud/gameplay/IDailyMissionsViewModel.h"
#include "passes/ui/BattlePassView.h"
#include "passes/ui/BattlePassesCompactView.h"
#include "passes/ui/DailyMissionsView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

// ---- a pass's button ----

void BattlePassView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_button", _button);
    // The title is the one optional reference: a layout without that field leaves _title as it was
    // instead of asking for it.
    if (fields.Has("_title")) fields.Reference("_title", _title);
    fields.Reference("_timeLeft", _timeLeft);
    fields.Reference("_claimMark", _claimMark);
}

void BattlePassView::Init(std::shared_ptr<IBattlePassViewModel> viewModel,
                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // Shown again with the same buttons: the bindings stand.
    if (viewModel != nullptr && viewModel == _viewModel) return;
    // Reached with a null model too, so that the old one is replaced. The parameter is moved from
    // here, which is why everything below reads _viewModel.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // Each subscription is made with this as its owner, the same one given when the source was
    // registered, since the callbacks write to this view's members.
    observer.Subscribe(&_viewModel->TitleText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_title.Get(), text); });
    observer.Subscribe(&_viewModel->TimeLeftText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_timeLeft.Get(), text); });
    observer.Subscribe(&_viewModel->IsClaimAvailable(), this,
                       [this](const bool& available) { ViewBindings::SetActive(_claimMark.Get(), available); });
}

void BattlePassView::HandleButtonClick() {
    // A click can come before Init, or after Init with null; it is then ignored.
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

// The flag adds the listener on enable and takes it off on disable, so the two calls must name the
// same button and method to stay a pair.
void BattlePassView::OnEnable() { ViewBindings::Listen(_button, this, &BattlePassView::HandleButtonClick, true); }
void BattlePassView::OnDisable() { ViewBindings::Listen(_button, this, &BattlePassView::HandleButtonClick, false); }

// ---- the one button for both passes ----

void BattlePassesCompactView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_button", _button);
    fields.Reference("_claimMark", _claimMark);
    fields.Reference("_passesRoot", _passesRoot);
    fields.Reference("_battlePassView", _battlePassView);
    fields.Reference("_scavengePassView", _scavengePassView);
}

// Binds the button's own model first, then the nested views. An unchanged compact model skips just
// its own bindings: either pass may still have a new model, and each nested view checks that for
// itself.
void BattlePassesCompactView::Init(std::shared_ptr<IBattlePassesCompactViewModel> compact,
                                   std::shared_ptr<IBattlePassViewModel> battlePass,
                                   std::shared_ptr<IBattlePassViewModel> scavengePass,
                                   Brask::Reactive::IReactivePropertyObserver& observer) {
    // Null always enters this branch, so a model held from before is let go even though nothing
    // new is subscribed.
    if (compact == nullptr || compact != _viewModel) {
        observer.RegisterReactiveSource(_viewModel, std::move(compact), this);
        if (_viewModel != nullptr) {
            // Expanding or folding just switches the root object; the nested views keep their
            // bindings either way.
            observer.Subscribe(&_viewModel->IsExpanded(), this,
                               [this](const bool& expanded) { ViewBindings::SetActive(_passesRoot.Get(), expanded); });
            observer.Subscribe(&_viewModel->IsClaimAvailable(), this, [this](const bool& available) {
                ViewBindings::SetActive(_claimMark.Get(), available);
            });
        }
    }
    // Each nested view is optional. Where a reference is unset, that pass's model is simply not
    // bound here.
    if (BattlePassView* view = _battlePassView.Get()) view->Init(std::move(battlePass), observer);
    if (BattlePassView* view = _scavengePassView.Get()) view->Init(std::move(scavengePass), observer);
}

void BattlePassesCompactView::HandleButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

void BattlePassesCompactView::OnEnable() {
    ViewBindings::Listen(_button, this, &BattlePassesCompactView::HandleButtonClick, true);
}
void BattlePassesCompactView::OnDisable() {
    ViewBindings::Listen(_button, this, &BattlePassesCompactView::HandleButtonClick, false);
}

// ---- the daily missions' button ----

void DailyMissionsView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_button", _button);
    fields.Reference("_timeLeft", _timeLeft);
    fields.Reference("_claimMark", _claimMark);
}

void DailyMissionsView::Init(std::shared_ptr<IDailyMissionsViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyObserver& observer) {
    // Shown again with the same buttons: the bindings stand.
    if (viewModel != nullptr && viewModel == _viewModel) return;
    // As in the pass button, null replaces the old model and ends the work there; otherwise the
    // time left and the claim mark are bound anew.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->TimeLeftText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_timeLeft.Get(), text); });
    observer.Subscribe(&_viewModel->IsClaimAvailable(), this,
                       [this](const bool& available) { ViewBindings::SetActive(_claimMark.Get(), available); });
}

void DailyMissionsView::HandleButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

// Must mirror OnDisable exactly, or a click could be handled while the view is disabled.
void DailyMissionsView::OnEnable() { ViewBindings::Listen(_button, this, &DailyMissionsView::HandleButtonClick, true); }
void DailyMissionsView::OnDisable() { ViewBindings::Listen(_button, this, &DailyMissionsView::HandleButtonClick, false); }

}  // namespace Tundralis::UI
