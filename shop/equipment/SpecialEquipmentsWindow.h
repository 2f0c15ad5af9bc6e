#pragma once

#include "platform/core/ClassBase.h"
#include "shop/RowsWindow.h"
#include "shop/equipment/SpecialEquipmentsRowView.h"
#include "shop/equipment/SpecialEquipmentsWindowViewModel.h"

namespace Tundralis {

// The special-equipment screen: a row per product, reused at every redraw
// (surplus rows hide).
class SpecialEquipmentsWindow : public RowsWindow<SpecialEquipmentsRowView, SpecialEquipmentsWindowViewModel> {
public:
    ENGINE_CLASS(SpecialEquipmentsWindow, RowsWindow)
    static constexpr const char* kTypeName = "Tundralis.SpecialEquipmentsWindow";
    static constexpr const char* MissingRowView = "[SpecialEquipmentsWindow] the row template has no SpecialEquipmentsRowView";

protected:
    void DrawRows() override;
};

}  // namespace Tundralis
