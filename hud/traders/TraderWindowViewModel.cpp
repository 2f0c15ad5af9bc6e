/*
 * Derives a trader's rows from the craft model's record of traded workshops instead of editing the
 * list in place. The constructor copies the crafter's workshop ids once; each rebuild disposes the
 * old rows, finds the current workshop and makes new rows from there on. A row reports back
 * through two callbacks: one sets where the claimed items fly from, the other records the trade
 * and starts the next rebuild.
 */
#include "hud/traders/TraderWindowViewModel.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/ICrafterNPC.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "hud/traders/TraderWindow.h"
#include "hud/traders/TraderWindowItemViewModel.h"
#include "platform/core/Transform.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

TraderWindowViewModel::TraderWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter)
    : _c(context),
      _crafterId(crafter.CrafterId()),
      _flights(context.crafts, context.flights, crafter, CrafterClaimFlights::Refunds::Ignore) {
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr) _workshops.push_back(info->WorkshopId());
    const INpcLook* look = NpcLookOf(crafter);
    // A crafter without a look still gets a title, made of the suffix alone, and an empty picture.
    _titleText = (look != nullptr ? look->Name() : std::string()) + TitleSuffix;
    if (look != nullptr) _picture = look->Portrait();
    _itemsViewModels.SetValue(Items{});
    UpdateItems();
}

WorkshopId TraderWindowViewModel::GetCurrentWorkshopId() const {
    if (_c.crafts == nullptr) return WorkshopId::None;
    for (WorkshopId workshop : _workshops)
        if (!_c.crafts->CheckWorkshopTraded(_crafterId, workshop)) return workshop;
    return WorkshopId::None;
}

int TraderWindowViewModel::GetWorkshopIndex(WorkshopId workshop) const {
    const auto found = std::find(_workshops.begin(), _workshops.end(), workshop);
    return found == _workshops.end() ? 0 : static_cast<int>(found - _workshops.begin());
}

void TraderWindowViewModel::DisposeItems() {
    for (const auto& row : _itemsViewModels.Value())
        if (row != nullptr) row->Dispose();
}

void TraderWindowViewModel::UpdateItems() {
    DisposeItems();
    Items rows;
    const WorkshopId current = GetCurrentWorkshopId();
    if (current != WorkshopId::None) {
        // With workshops A, B and C and only A traded, the current one is B at index 1, so the
        // rows are B, unlocked, and C, locked because it differs from the current one.
        for (size_t i = static_cast<size_t>(GetWorkshopIndex(current)); i < _workshops.size(); ++i)
            rows.push_back(std::make_shared<TraderWindowItemViewModel>(
                _c, _workshops[i], [this](Engine::RectTransform* icon) { _flights.SetOrigin(icon); },
                [this](Engine::RectTransform* icon) { OnClaimButtonClick(icon); }, _workshops[i] != current));
    }
    _itemsViewModels.SetValue(std::move(rows));
}

void TraderWindowViewModel::OnClaimButtonClick(Engine::RectTransform* craftedItemIcon) {
    if (_disposed) return;
    _flights.SetOrigin(craftedItemIcon);
    const WorkshopId current = GetCurrentWorkshopId();
    // Recorded before the rebuild, because UpdateItems picks the current workshop from this
    // record; in the other order the row just claimed would come back.
    if (current != WorkshopId::None && _c.crafts != nullptr) _c.crafts->AddTradedWorkshop(_crafterId, current);
    UpdateItems();
}

void TraderWindowViewModel::HandleBackButtonClick() {
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<TraderWindow>();
}

void TraderWindowViewModel::Dispose() {
    if (_disposed) return;
    // Set first, so that the destructor's second call returns at once and later clicks are
    // ignored.
    _disposed = true;
    _flights.Dispose();
    DisposeItems();
}

}  // namespace Tundralis::UI
