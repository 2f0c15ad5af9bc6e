/*
 * Shows an inspect view model in the world window: level, bar, buttons and the scrolling ability
 * groups. The parts arrive by field reading or by direct assignment, then Init binds the reactive
 * properties so that each change redraws its own area. Clicks are listened to only while the
 * window is enabled and go straight to the view model, which decides what they do. Disabling the
 * window empties the groups, and only the redraw methods fill them again.
 */
#include "companion/windows/FriendshipInspectWindow.h"

#include <string>
#include <utility>

#include "companion/windows/FriendshipAmountText.h"
#include "companion/windows/FriendshipInspectViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"
#include "upgrades/windows/ProgressBarViewAnimated.h"

namespace Tundralis {

void FriendshipInspectWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_progressBarView", _progressBarView);
    fields.Reference("_freeButton", _freeButton);
    fields.Reference("_shopButton", _shopButton);
    fields.Reference("_shopIcon", _shopIcon);
    fields.Reference("_shopLabel", _shopLabel);
    fields.Reference("_levelLabel", _levelLabel);
    fields.Reference("_freeButtonLabel", _freeButtonLabel);
    fields.Reference("_freeAmountLabel", _freeAmountLabel);
    fields.Reference("_abilitiesHolder", _abilitiesHolder);
    fields.Reference("_scrollRect", _scrollRect);
    // The templates and the holder reach the groups only through Init, so they have to be in place
    // before it runs.
    _templates.unlocked = fields.TemplateRef("_unlockedGroupTemplate");
    _templates.locked = fields.TemplateRef("_lockedGroupTemplate");
    _templates.hidden = fields.TemplateRef("_hiddenGroupTemplate");
}

void FriendshipInspectWindow::SetParts(const Parts& parts) {
    _progressBarView = parts.progressBar;
    _freeButton = parts.freeButton;
    _shopButton = parts.shopButton;
    _shopIcon = parts.shopIcon;
    _shopLabel = parts.shopLabel;
    _levelLabel = parts.levelLabel;
    _freeButtonLabel = parts.freeButtonLabel;
    _freeAmountLabel = parts.freeAmountLabel;
    _templates = parts.groups;
    _abilitiesHolder = parts.abilitiesHolder;
    _scrollRect = parts.scrollRect;
}

void FriendshipInspectWindow::Init(std::shared_ptr<IFriendshipInspectViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // Comes before the list subscriptions, whose callbacks draw through these groups.
    _groups.SetUp(_templates, _abilitiesHolder.Get());
    // No drift while the window is placed; back on once it is shown.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetInertia(false);

    Subscribe(&_viewModel->ProgressBar(), this, [this](const std::shared_ptr<ProgressBarAnimatedViewModel>& bar) {
        if (bar == nullptr) return;
        if (ProgressBarViewAnimated* view = _progressBarView.Get()) view->Init(bar, *this);
        // The label follows the bar's level, bound under the label so a new bar replaces the binding.
        Engine::Text* label = _levelLabel.Get();
        // Without a label the bar is still bound above; only the level text is skipped.
        if (label == nullptr) return;
        Unsubscribe(label);
        Subscribe(&bar->Level(), label, [this](int level) { SetLevel(level); });
    });
    // Both properties lead to one update that reads the current values from the view model, so the
    // arguments are ignored and the order of the two changes does not matter.
    Subscribe(&_viewModel->CanIncrease(), this, [this](bool) { UpdateButtons(); });
    Subscribe(&_viewModel->FreeOptionBtnLabel(), this, [this](const std::string&) { UpdateButtons(); });
    Subscribe(&_viewModel->UnlockedAbilities(), this,
              [this](const Brask::Reactive::IReactiveListProperty<std::string>&) { RedrawUnlocked(); });
    Subscribe(&_viewModel->LockedAbilitiesPerLevel(), this,
              [this](const Brask::Reactive::IReactiveListProperty<IFriendshipInspectViewModel::LockedAbility>&) {
                  RedrawLocked();
              });

    // The icon, the shop label and the amount are plain values, not reactive ones, so they are set
    // once per Init and do not follow later changes.
    if (Engine::Image* icon = _shopIcon.Get()) icon->SetSprite(_viewModel->CompanionIcon());
    if (Engine::Text* label = _shopLabel.Get()) label->SetText(_viewModel->CompanionShopBtnLabel());
    // With no bar there is no level binding, so the label is written once from the view model's
    // own level. When a bar exists, its level is the one shown.
    if (_viewModel->ProgressBar().Value() == nullptr) SetLevel(_viewModel->CurrentLevel().Value());
    if (Engine::Text* amount = _freeAmountLabel.Get())
        amount->SetText(FriendshipAmountText::Points(_viewModel->FriendshipAmountForFreeOption()));
}

void FriendshipInspectWindow::SetLevel(int level) {
    // Only the number is enlarged and coloured: level 3 gives plain "Level" followed by a styled
    // 3.
    if (Engine::Text* label = _levelLabel.Get())
        label->SetText("Level <color=#FFDC7D><size=52>" + std::to_string(level) + "</size></color>");
}

void FriendshipInspectWindow::UpdateButtons() {
    if (_viewModel == nullptr) return;
    if (Engine::Text* label = _freeButtonLabel.Get()) label->SetText(_viewModel->FreeOptionBtnLabel().Value());
    // Only the look: a tap still reaches the view model, which decides.
    if (Brask::UICore::UIButtonWithVisuals* button = _freeButton.Get())
        button->ToggleVisualState(_viewModel->CanIncrease().Value());
}

void FriendshipInspectWindow::RedrawUnlocked() {
    if (_viewModel == nullptr) return;
    const auto& list = _viewModel->UnlockedAbilities();
    std::vector<std::string> abilities;
    abilities.reserve(static_cast<std::size_t>(list.Count()));
    // Copied into a plain vector because the groups take the whole set of unlocked lines in one
    // call.
    for (int i = 0; i < list.Count(); ++i) abilities.push_back(list[i]);
    _groups.ShowUnlocked(-1, abilities);
    // Puts the scroll back to the position that OnDisable also sets, since the length of the list
    // may have changed.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

void FriendshipInspectWindow::RedrawLocked() {
    if (_viewModel == nullptr) return;
    // Groups are appended one at a time below, so without clearing first a second redraw would
    // show each locked ability twice.
    _groups.ClearLocked();
    const auto& list = _viewModel->LockedAbilitiesPerLevel();
    // Each entry becomes a group of its own with its level and a single line: entries for levels 3
    // and 4 make two groups.
    for (int i = 0; i < list.Count(); ++i) _groups.AddLocked(list[i].first, {list[i].second});
    // Done after the loop, so that the unlocked group ends up above the locked groups just added.
    _groups.MoveUnlockedToTop();
}

void FriendshipInspectWindow::OnFreeButtonClicked() {
    // Goes through the static check, which drops taps while the bar animates, and works on the
    // interface rather than on one view model class.
    if (_viewModel != nullptr) FriendshipInspectViewModel::TapFree(*_viewModel);
}

void FriendshipInspectWindow::OnShopButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCompanionShopButtonClick();
}

void FriendshipInspectWindow::OnEnable() {
    WorldWindow::OnEnable();
    // Paired with the stops in OnDisable, so a disabled window does not react to clicks.
    _freeClick.Listen(_freeButton.Get(), {this, &FriendshipInspectWindow::OnFreeButtonClicked});
    _shopClick.Listen(_shopButton.Get(), {this, &FriendshipInspectWindow::OnShopButtonClicked});
}

void FriendshipInspectWindow::OnDisable() {
    _freeClick.Stop();
    _shopClick.Stop();
    // Resets the scroll while the window is going away, so the next showing does not begin where
    // the player left off.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    _groups.Clear();
    // The base runs last here and first in OnEnable, so this window's own teardown happens before
    // the base's.
    WorldWindow::OnDisable();
}

void FriendshipInspectWindow::OnShowingCompleted() {
    WorldWindow::OnShowingCompleted();
    // Undoes the switch-off in Init; until showing completes the list stays without inertia.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetInertia(true);
}

}  // namespace Tundralis
