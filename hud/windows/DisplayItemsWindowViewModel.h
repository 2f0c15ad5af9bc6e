/*
 * Binds the shared item-list view model to this window's interface and inherits its constructors,
 * adding no behaviour of its own.
 */
#pragma once

#include "hud/windows/IDisplayItemsWindowViewModel.h"
#include "hud/windows/ItemsListWindowViewModel.h"

namespace Tundralis::UI {

class DisplayItemsWindowViewModel : public ItemsListWindowViewModel<IDisplayItemsWindowViewModel> {
public:
    using ItemsListWindowViewModel::ItemsListWindowViewModel;
};

}  // namespace Tundralis::UI
