#pragma once

#include "hud/windows/IShowItemsSimpleWindowViewModel.h"
#include "hud/windows/ItemsListWindow.h"
#include "platform/core/ClassBase.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

// The screen item-list window; its click tells where the button is, for the
// items to fly from.
class ShowItemsSimpleWindow : public ItemsListWindow<Brask::UICore::UIEntity, IShowItemsSimpleWindowViewModel> {
public:
    ENGINE_CLASS(ShowItemsSimpleWindow, ItemsListWindow)
    void OnButtonClicked() override;
};

}  // namespace Tundralis::UI
