/*
 * Draws an upgrade offer: Init stores the view model, sets the icon and level text, then draws the
 * requirement rows. The observer passed in is the one that registers the view model, and it is
 * handed on to each row's Init.
 */
#include "hud/windows/ToolUpgradeAvailableView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "hud/windows/UpgradeRequirementView.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void ToolUpgradeAvailableView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_toolIcon", _toolIcon);
    _requirementViewPrototype = fields.TemplateRef("_requirementViewPrototype");
    fields.Reference("_requirementsHolder", _requirementsHolder);
    fields.Reference("_levelText", _levelText);
    // A ratio rather than a percentage: 1.2 means 120% of the surrounding text's size.
    _levelNumberScaleRatio = fields.Float("_levelNumberScaleRatio", _levelNumberScaleRatio);
}

void ToolUpgradeAvailableView::SetParts(const Parts& parts) {
    _toolIcon = parts.toolIcon;
    _requirementViewPrototype = parts.requirementViewPrototype;
    _requirementsHolder = parts.requirementsHolder;
    _levelText = parts.levelText;
}

// Level 3 at the default ratio gives "TO LVL <size=120%><color=#f4c63f>3</color>".
std::string ToolUpgradeAvailableView::GetLevelText(int level) const {
    // Seven significant digits, as the float's own text: the default ratio reads 120, not 120.00001.
    const std::string size = Brask::TextFormat::FormatSingle(_levelNumberScaleRatio * 100.0f, "G7");
    return Brask::TextFormat::Format(LevelTextFormat, size, LevelNumberColor, level);
}

void ToolUpgradeAvailableView::Init(std::shared_ptr<IToolUpgradeAvailableViewModel> viewModel,
                                    Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // A null view model leaves the panel's last icon, text and rows untouched.
    if (_viewModel == nullptr) return;
    SetSprite(_toolIcon.Get(), _viewModel->Icon());
    SetText(_levelText.Get(), GetLevelText(_viewModel->Level()));
    RedrawRequirements(_viewModel->RequirementsViewModels(), observer);
}

void ToolUpgradeAvailableView::RedrawRequirements(const IToolUpgradeAvailableViewModel::Requirements& viewModels,
                                                  Brask::Reactive::IReactivePropertyObserver& observer) {
    // The callback binds row i to requirement i, so rows follow the view model's order. Rows from
    // an earlier draw are kept in _requirementViews and get Init again with their new view model.
    Draw(_requirementViews, viewModels.size(), _requirementViewPrototype, _requirementsHolder.Get(),
         "[ToolUpgradeAvailableView] The requirement prototype has no UpgradeRequirementView",
         [&](UpgradeRequirementView& row, size_t i) { row.Init(viewModels[i], observer); });
}

}  // namespace Tundralis::UI
