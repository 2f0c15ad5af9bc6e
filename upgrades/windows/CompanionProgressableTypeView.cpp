/*
 * Adds the abilities button to what the base type view shows. Init clears the last binding, lets
 * the base take the new view model and then hooks the button to it; Dispose unhooks the button
 * while that view model is still held, then lets it go.
 */
#include "upgrades/windows/CompanionProgressableTypeView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/CompanionProgressableTypeViewModel.h"

namespace Tundralis {

using namespace ViewBindings;

void CompanionProgressableTypeView::ReadFields(Engine::FieldReader& fields) {
    ProgressableTypeView::ReadFields(fields);
    fields.Reference("_abilitiesButton", _abilitiesButton);
}

std::shared_ptr<IProgressableTypeViewModel> CompanionProgressableTypeView::MakeViewModel(
    const IProgressableUpgradeAvailableViewModel& offer, IModelsHolder* models) const {
    return std::make_shared<CompanionProgressableTypeViewModel>(offer, models);
}

void CompanionProgressableTypeView::Init(std::shared_ptr<IProgressableTypeViewModel> viewModel) {
    // A second Init must not leave the last view model's handler on the button.
    Dispose();
    ProgressableTypeView::Init(std::move(viewModel));
    // The cast picks out the companion's kind: with another kind of view model, or none, the
    // button gets no handler.
    if (auto* companion = dynamic_cast<CompanionProgressableTypeViewModel*>(_viewModel.get()))
        Listen(_abilitiesButton, companion, &CompanionProgressableTypeViewModel::HandleAbilitiesButtonClick, true);
}

void CompanionProgressableTypeView::Dispose() {
    // Must come before the reset below, because taking the handler off needs the same object it
    // was added for. A repeated call finds no view model and changes nothing.
    if (auto* companion = dynamic_cast<CompanionProgressableTypeViewModel*>(_viewModel.get()))
        Listen(_abilitiesButton, companion, &CompanionProgressableTypeViewModel::HandleAbilitiesButtonClick, false);
    _viewModel.reset();
}

}  // namespace Tundralis
