#pragma once

#include "platform/core/ClassBase.h"
#include "shop/RowsWindow.h"
#include "shop/getmore/GetMoreItemsRowView.h"
#include "shop/getmore/GetMoreItemsWindowViewModel.h"

namespace Tundralis {

// The get-more-items screen: a row per missing item, made again at every change.
class GetMoreItemsWindow : public RowsWindow<GetMoreItemsRowView, GetMoreItemsWindowViewModel> {
public:
    ENGINE_CLASS(GetMoreItemsWindow, RowsWindow)

protected:
    void DrawRows() override;
};

}  // namespace Tundralis
