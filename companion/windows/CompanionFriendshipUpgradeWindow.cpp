/*
 * Shows the free and paid petting options and keeps their buttons in step with the view model.
 * Static texts and icons are set once in Init, while the two reactive values redraw everything
 * that depends on them. Clicks are listened to only while the window is enabled and go to the view
 * model's tap functions. The paid label's original colour is saved early, because the warning
 * colour later overwrites it.
 */
#include "companion/windows/CompanionFriendshipUpgradeWindow.h"

#include <utility>

#include "companion/windows/CompanionFriendshipUpgradeWindowViewModel.h"
#include "companion/windows/FriendshipAmountText.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis {

void CompanionFriendshipUpgradeWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_contentText", _contentText);
    fields.Reference("_freeButton", _freeButton);
    fields.Reference("_paidButton", _paidButton);
    fields.Reference("_priceIcon", _priceIcon);
    fields.Reference("_headerIcon", _headerIcon);
    fields.Reference("_freePointsLabel", _freePointsLabel);
    fields.Reference("_paidPointsLabel", _paidPointsLabel);
    fields.Reference("_paidButtonLabel", _paidButtonLabel);
    fields.Reference("_freeButtonLabel", _freeButtonLabel);
    _warningColor = fields.ColorValue("_warningColor", _warningColor);
}

void CompanionFriendshipUpgradeWindow::SetParts(const Parts& parts) {
    _contentText = parts.contentText;
    _freeButton = parts.freeButton;
    _paidButton = parts.paidButton;
    _priceIcon = parts.priceIcon;
    _headerIcon = parts.headerIcon;
    _freePointsLabel = parts.freePointsLabel;
    _paidPointsLabel = parts.paidPointsLabel;
    _paidButtonLabel = parts.paidButtonLabel;
    _freeButtonLabel = parts.freeButtonLabel;
    // The parts may bring a different paid label, so the saved colour is dropped and taken again
    // from the new one.
    _initialColorTaken = false;
    TakeInitialLabelColor();
}

void CompanionFriendshipUpgradeWindow::Awake() {
    WorldWindow::Awake();
    TakeInitialLabelColor();
}

void CompanionFriendshipUpgradeWindow::TakeInitialLabelColor() {
    // Taken once only: a later read could pick up the warning colour and make it the normal one.
    // With no label yet the flag stays false, so a later call tries again.
    if (_initialColorTaken) return;
    if (Engine::Text* label = _paidButtonLabel.Get()) {
        _initialLabelColor = label->GetColor();
        _initialColorTaken = true;
    }
}

void CompanionFriendshipUpgradeWindow::Init(std::shared_ptr<ICompanionFriendshipUpgradeWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Registration comes first, and a null view model ends the setup there.
    if (_viewModel == nullptr) return;
    // Must come before the subscriptions, whose callbacks recolour the label.
    TakeInitialLabelColor();
    if (Engine::Text* content = _contentText.Get()) content->SetText(_viewModel->WindowTitle());
    // Both callbacks ignore the value they are given and read the two current values afresh, so
    // the order in which they change doesn't matter.
    Subscribe(&_viewModel->HasEnoughResources(), this, [this](bool) { UpdateButtons(); });
    Subscribe(&_viewModel->CanIncrease(), this, [this](bool) { UpdateButtons(); });
    if (Engine::Image* icon = _priceIcon.Get()) icon->SetSprite(_viewModel->ResourceIconForPaidOption());
    if (Engine::Image* icon = _headerIcon.Get()) icon->SetSprite(_viewModel->HeaderIcon());
    if (Engine::Text* label = _freePointsLabel.Get())
        label->SetText(FriendshipAmountText::Points(_viewModel->FriendshipAmountForFreeOption()));
    if (Engine::Text* label = _paidPointsLabel.Get())
        label->SetText(FriendshipAmountText::Points(_viewModel->FriendshipAmountForPaidOption()));
}

void CompanionFriendshipUpgradeWindow::UpdateButtons() {
    if (_viewModel == nullptr) return;
    const bool canIncrease = _viewModel->CanIncrease().Value();
    const bool enough = _viewModel->HasEnoughResources().Value();
    if (Engine::Text* label = _paidButtonLabel.Get()) {
        label->SetText(_viewModel->PaidOptionBtnLabel());
        // The warning appears only when resources are the sole obstacle. If increasing is possible
        // but resources are short, the label takes the warning colour; if increasing isn't
        // possible, it keeps its initial colour whatever the resources.
        label->SetColor(canIncrease && !enough ? _warningColor : _initialLabelColor);
    }
    if (Engine::Text* label = _freeButtonLabel.Get()) label->SetText(_viewModel->FreeOptionBtnLabel());
    // The price icon depends on whether increasing is possible, not on the resources, so an
    // unaffordable price stays visible.
    if (Engine::Image* icon = _priceIcon.Get()) icon->GetGameObject()->SetActive(canIncrease);
    if (Brask::UICore::UIButtonWithVisuals* button = _freeButton.Get()) button->ToggleVisualState(canIncrease);
    // The paid button needs both conditions, the free one above only the first.
    if (Brask::UICore::UIButtonWithVisuals* button = _paidButton.Get()) button->ToggleVisualState(canIncrease && enough);
}

void CompanionFriendshipUpgradeWindow::OnFreeButtonClicked() {
    if (_viewModel != nullptr) CompanionFriendshipUpgradeWindowViewModel::TapFree(*_viewModel);
}

void CompanionFriendshipUpgradeWindow::OnPaidButtonClicked() {
    if (_viewModel != nullptr) CompanionFriendshipUpgradeWindowViewModel::TapPaid(*_viewModel);
}

void CompanionFriendshipUpgradeWindow::OnEnable() {
    WorldWindow::OnEnable();
    _freeClick.Listen(_freeButton.Get(), {this, &CompanionFriendshipUpgradeWindow::OnFreeButtonClicked});
    _paidClick.Listen(_paidButton.Get(), {this, &CompanionFriendshipUpgradeWindow::OnPaidButtonClicked});
}

void CompanionFriendshipUpgradeWindow::OnDisable() {
    // Undone in reverse order of OnEnable: the clicks stop before the base class is disabled.
    _freeClick.Stop();
    _paidClick.Stop();
    WorldWindow::OnDisable();
}

}  // namespace Tundralis
