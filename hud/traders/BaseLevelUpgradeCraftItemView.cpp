/*
 * Fills the product cell's texts and sprites from the view model that the row hands over. Init
 * draws them in a single pass and subscribes to none of them, so a later change of level or gain
 * shows only after another Init.
 */
#include "hud/traders/BaseLevelUpgradeCraftItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/TextFormat.h"
#include "hud/traders/IBaseLevelUpgradeCraftItemViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void BaseLevelUpgradeCraftItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_name", _name);
    fields.Reference("_icon", _icon);
    fields.Reference("_tierIcon", _tierIcon);
    fields.Reference("_level", _level);
    fields.Reference("_statUnit", _statUnit);
    fields.Reference("_statGain", _statGain);
    fields.Reference("_statIcon", _statIcon);
}

void BaseLevelUpgradeCraftItemView::Init(std::shared_ptr<ICraftItemViewModel> viewModel,
                                         Brask::Reactive::IReactivePropertyObserver& observer) {
    // The argument is moved from here, so the cast below has to read the member instead.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    const auto* cell = dynamic_cast<const IBaseLevelUpgradeCraftItemViewModel*>(_viewModel.get());
    // The cast gives null both for no view model and for one of another kind; no widget is touched
    // then.
    if (cell == nullptr) return;
    ViewBindings::SetText(_name.Get(), cell->Name());
    ViewBindings::SetSprite(_icon.Get(), cell->Icon());
    ViewBindings::SetSprite(_tierIcon.Get(), cell->TierIcon());
    ViewBindings::SetText(_level.Get(),
                          Brask::TextFormat::Format(IBaseLevelUpgradeCraftItemViewModel::levelFormat, cell->Level()));
    ViewBindings::SetText(_statUnit.Get(), cell->GlobalStatUnit());
    // The plus is part of the format, so a gain of 5 reads "+5" and a gain of 0 reads "+0".
    ViewBindings::SetText(_statGain.Get(), Brask::TextFormat::Format("+{0}", cell->GlobalStatGain()));
    ViewBindings::SetSprite(_statIcon.Get(), cell->GlobalStatIcon());
}

}  // namespace Tundralis::UI
