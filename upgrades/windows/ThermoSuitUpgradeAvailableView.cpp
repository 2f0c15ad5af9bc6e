/*
 * Extends the tool offer panel with a craft button label. The base class does the rest of the
 * setup, and the label is written only when the view model also implements the thermo-suit
 * interface.
 */
#include "upgrades/windows/ThermoSuitUpgradeAvailableView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/IThermoSuitUpgradeAvailableViewModel.h"

namespace Tundralis {

void ThermoSuitUpgradeAvailableView::ReadFields(Engine::FieldReader& fields) {
    ToolUpgradeAvailableView::ReadFields(fields);
    fields.Reference("_buttonLabel", _buttonLabel);
}

void ThermoSuitUpgradeAvailableView::Init(std::shared_ptr<UI::IToolUpgradeAvailableViewModel> viewModel,
                                          Brask::Reactive::IReactivePropertyObserver& observer) {
    // The cast has to come before the move, which empties the shared pointer. The raw pointer owns
    // nothing, so the label can be read below only while something still holds the view model.
    const auto* suit = dynamic_cast<const IThermoSuitUpgradeAvailableViewModel*>(viewModel.get());
    ToolUpgradeAvailableView::Init(std::move(viewModel), observer);
    if (suit != nullptr) ViewBindings::SetText(_buttonLabel.Get(), suit->ButtonLabel());
}

}  // namespace Tundralis
