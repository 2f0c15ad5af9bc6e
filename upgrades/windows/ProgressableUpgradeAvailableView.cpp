/*
 * Draws a station's offer in two steps: SetItem fills the header and picks the type view for the
 * category, then Init draws one row per requirement. Init can run again with another offer, since
 * the type views are reset first and the same row list is handed to Draw each time.
 */
#include "upgrades/windows/ProgressableUpgradeAvailableView.h"

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "hud/windows/UpgradeRequirementView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"
#include "upgrades/windows/ProgressableTypeViewBase.h"

namespace Tundralis {

using namespace ViewBindings;

void ProgressableUpgradeAvailableView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_titleLabel", _titleLabel);
    fields.Reference("_nextLevelLabel", _nextLevelLabel);
    _requirementViewPrototype = fields.TemplateRef("_requirementViewPrototype");
    fields.Reference("_requirementsHolder", _requirementsHolder);
    fields.Reference("_headerBackground", _headerBackground);
    fields.Reference("_decorator", _decorator);
    _categoryPerViews.ReadFields(fields, "_categoryPerViews");
}

void ProgressableUpgradeAvailableView::SetItem(const IProgressableUpgradeAvailableViewModel& viewModel,
                                               IModelsHolder* models) {
    // Every live type view is hidden and disposed, whichever was shown before, so the view need
    // not remember the last category. The one about to be shown is disposed too, before its next
    // Init.
    for (const ProgressableTypeViewData::Entry& entry : _categoryPerViews.Entries()) {
        ProgressableTypeViewBase* view = entry.view.Get();
        if (view == nullptr) continue;
        view->GetGameObject()->SetActive(false);
        view->Dispose();
    }
    // A category without a view leaves the type views hidden; the header and labels below are
    // still filled.
    if (ProgressableTypeViewBase* shown = _categoryPerViews.Find(viewModel.Category())) {
        shown->GetGameObject()->SetActive(true);
        // The same view makes and receives the view model, so the kind made matches the kind its
        // Init expects. The base factory returns null, so Init has to accept null.
        shown->Init(shown->MakeViewModel(viewModel, models));
    }
    SetSprite(_headerBackground.Get(), viewModel.HeaderBackground());
    if (Engine::Image* decorator = _decorator.Get()) decorator->SetColor(viewModel.AccentColor());
    // The level is used as it is, since it is already the one the offer leads to.
    SetText(_nextLevelLabel.Get(), Brask::TextFormat::Format(LevelTextFormat, viewModel.Level()));
    SetText(_titleLabel.Get(), viewModel.Title());
}

void ProgressableUpgradeAvailableView::Init(const std::shared_ptr<IProgressableUpgradeAvailableViewModel>& viewModel,
                                            Brask::Reactive::IReactivePropertyObserver& observer,
                                            IModelsHolder* models) {
    // A null offer leaves whatever was drawn before in place.
    if (viewModel == nullptr) return;
    SetItem(*viewModel, models);
    const auto& requirements = viewModel->RequirementsViewModels();
    // Row i shows requirement i. The callback captures locals by reference, so it may run only
    // during this call and must not be kept.
    Draw(_rows, requirements.size(), _requirementViewPrototype, _requirementsHolder.Get(),
         "[ProgressableUpgradeAvailableView] The requirement template has no UpgradeRequirementView",
         [&](UI::UpgradeRequirementView& row, size_t i) { row.Init(requirements[i], observer); });
}

}  // namespace Tundralis
