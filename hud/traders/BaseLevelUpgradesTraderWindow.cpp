#include "hud/traders/BaseLevelUpgradesTraderWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "hud/anim/StatViewAnimationController.h"
#include "hud/traders/BaseLevelUpgradeItemView.h"
#include "hud/traders/IBaseLevelUpgradeItemViewModel.h"
#include "hud/traders/ITraderWindowItemViewModel.h"
#include "items/views/IStatViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BaseLevelUpgradesTraderWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_statView", _statView);
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_picture", _picture);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    _itemViewPrototype = fields.TemplateRef("_itemViewPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_emptyWindowText", _emptyWindowText);
}

void BaseLevelUpgradesTraderWindow::Init(std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->ItemsViewModels(), this, [this](const ITraderWindowViewModel::Items& rows) { Redraw(rows); });
    if (StatViewAnimationController* stat = _statView.Get()) stat->Init(_viewModel->StatViewModel(), *this);
    ViewBindings::SetText(_titleLabel.Get(), _viewModel->TitleText());
    ViewBindings::SetSprite(_picture.Get(), _viewModel->Picture());
    ViewBindings::SetActive(_emptyWindowText.Get(), _viewModel->ItemsViewModels()->Value().empty());
}

void BaseLevelUpgradesTraderWindow::Redraw(const ITraderWindowViewModel::Items& rows) {
    ViewBindings::Grow(_instantiatedItems, rows.size(), _itemViewPrototype, _itemsHolder.Get(),
                       "[BaseLevelUpgradesTraderWindow] The row prototype has no BaseLevelUpgradeItemView");
    for (size_t i = 0; i < _instantiatedItems.size(); ++i) {
        BaseLevelUpgradeItemView* row = _instantiatedItems[i].Get();
        if (row == nullptr) continue;
        // Only an upgrade row with its product cell is drawn.
        const bool shown = i < rows.size() && dynamic_cast<const IBaseLevelUpgradeItemViewModel*>(rows[i].get()) != nullptr &&
                           rows[i]->ResultingItemViewModel() != nullptr;
        if (shown) row->Init(rows[i], *this);
        row->GetGameObject()->SetActive(shown);
    }
}

void BaseLevelUpgradesTraderWindow::HandleBackClick() {
    if (StatViewAnimationController* stat = _statView.Get()) stat->DeInit();
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void BaseLevelUpgradesTraderWindow::OnEnable() {
    Window::OnEnable();
    ViewBindings::Listen(_backButton, this, &BaseLevelUpgradesTraderWindow::HandleBackClick, true);
    ViewBindings::Listen(_backgroundBackButton, this, &BaseLevelUpgradesTraderWindow::HandleBackClick, true);
}

void BaseLevelUpgradesTraderWindow::OnDisable() {
    ViewBindings::Listen(_backButton, this, &BaseLevelUpgradesTraderWindow::HandleBackClick, false);
    ViewBindings::Listen(_backgroundBackButton, this, &BaseLevelUpgradesTraderWindow::HandleBackClick, false);
    Window::OnDisable();
}

}  // namespace Tundralis::UI
