/*
 * Shows a progressable's icon and level from a type view model that the view makes itself. The
 * caller passes the result of MakeViewModel back into Init, which draws once and subscribes to
 * nothing.
 */
#include "upgrades/windows/ProgressableTypeView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/BaseProgressableTypeViewModel.h"
#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"

namespace Tundralis {

using namespace ViewBindings;

void ProgressableTypeView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_currentLevelLabel", _currentLevelLabel);
}

std::shared_ptr<IProgressableTypeViewModel> ProgressableTypeView::MakeViewModel(
    const IProgressableUpgradeAvailableViewModel& offer, IModelsHolder* models) const {
    return std::make_shared<BaseProgressableTypeViewModel>(offer, models);
}

void ProgressableTypeView::Init(std::shared_ptr<IProgressableTypeViewModel> viewModel) {
    // Must come first: the base stores the pointer that the lines below read, and the parameter is
    // empty afterwards.
    ProgressableTypeViewBase::Init(std::move(viewModel));
    if (_viewModel == nullptr) return;
    SetSprite(_icon.Get(), _viewModel->Icon());
    // A view model level of 4 reads "lvl 3".
    SetText(_currentLevelLabel.Get(), Brask::TextFormat::Format(LevelFormat, _viewModel->Level() - 1));
}

}  // namespace Tundralis
