/*
 * Shows the companion's abilities in groups by level and passes back clicks to the view model.
 * Templates and holder must be set, from the fields or through SetParts, before Init builds the
 * groups from them. The button is listened to only while the window is enabled.
 */
#include "companion/abilities/CompanionAbilitiesWindow.h"

#include <utility>

#include "companion/abilities/CompanionAbilityWindowViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"

namespace Tundralis {

void CompanionAbilitiesWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_abilitiesHolder", _abilitiesHolder);
    fields.Reference("_scrollRect", _scrollRect);
    fields.Reference("_backButton", _backButton);
    _templates.unlocked = fields.TemplateRef("_unlockedGroupTemplate");
    _templates.locked = fields.TemplateRef("_lockedGroupTemplate");
    _templates.hidden = fields.TemplateRef("_hiddenGroupTemplate");
}

void CompanionAbilitiesWindow::SetParts(const AbilityGroupsList::Templates& groups, Engine::Transform* holder,
                                        Engine::ScrollRect* scrollRect, Brask::UICore::UIButton* backButton) {
    _templates = groups;
    _abilitiesHolder = holder;
    _scrollRect = scrollRect;
    _backButton = backButton;
}

void CompanionAbilitiesWindow::Init(std::shared_ptr<ICompanionAbilityWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Groups of an earlier Init go first, so a null view model leaves the window empty instead of
    // showing old abilities.
    _groups.Clear();
    _groups.SetUp(_templates, _abilitiesHolder.Get());
    if (_viewModel == nullptr) return;
    _groups.ShowUnlocked(_viewModel->CurrentLevel(), _viewModel->UnlockedAbilities());
    // The map runs in ascending level order.
    for (const auto& [level, abilities] : _viewModel->LockedAbilitiesPerLevel()) _groups.AddLocked(level, abilities);
}

void CompanionAbilitiesWindow::OnBackButtonClicked() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void CompanionAbilitiesWindow::OnEnable() {
    UIEntity::OnEnable();
    // The button is looked up here, so one assigned while the window is enabled takes effect at
    // the next enabling.
    _backClick.Listen(_backButton.Get(), {this, &CompanionAbilitiesWindow::OnBackButtonClicked});
}

void CompanionAbilitiesWindow::OnDisable() {
    _backClick.Stop();
    // 1 is the top of the list, so the window starts there when next opened.
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    UIEntity::OnDisable();
}

}  // namespace Tundralis
