/*
 * Joins the shared item-list window to the world-window base and its view-model interface through
 * template arguments; only the class registration and the click handler are added here.
 */
#pragma once

#include "hud/windows/IDisplayItemsWindowViewModel.h"
#include "hud/windows/ItemsListWindow.h"
#include "platform/core/ClassBase.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The world-space item-list window.
class DisplayItemsWindow : public ItemsListWindow<Brask::UICore::WorldWindow, IDisplayItemsWindowViewModel> {
public:
    ENGINE_CLASS(DisplayItemsWindow, ItemsListWindow)
    void OnButtonClicked() override;
};

}  // namespace Tundralis::UI
