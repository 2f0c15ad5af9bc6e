/*
 * Ties the shared item-list view model to this window's interface, taking over the base
 * constructors and adding no state.
 */
#pragma once

#include "hud/windows/IShowItemsSimpleWindowViewModel.h"
#include "hud/windows/ItemsListWindowViewModel.h"

namespace Tundralis::UI {

class ShowItemsSimpleWindowViewModel : public ItemsListWindowViewModel<IShowItemsSimpleWindowViewModel> {
public:
    using ItemsListWindowViewModel::ItemsListWindowViewModel;
};

}  // namespace Tundralis::UI
