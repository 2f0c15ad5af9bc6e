/*
 * Builds a crafter window's header, title and rows once, in the constructor, and afterwards only
 * handles the back tap and teardown. Each row is given a callback that passes its icon to the one
 * flights object they share, so the last icon passed is where flights start. The title and header
 * come from static functions, so other code can compute them without building a view model.
 */
#include "hud/crafters/CrafterWindowViewModel.h"

#include "crafting/CrafterId.h"
#include "crafting/ICrafterNPC.h"
#include "hud/INpcLook.h"
#include "hud/crafters/CrafterWindow.h"
#include "hud/crafters/CrafterWindowItemViewModel.h"
#include "hud/crafters/CrafterWindowsSupport.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {
constexpr const char* TitleSuffix = " TABLE";
}  // namespace

std::string CrafterWindowViewModel::TitleOf(const ICrafterNPC& crafter) {
    const INpcLook* look = NpcLookOf(crafter);
    // The suffix carries its own leading space: a look named "Anna" gives "Anna TABLE", and no
    // look gives just " TABLE".
    return (look != nullptr ? look->Name() : std::string()) + TitleSuffix;
}

std::string CrafterWindowViewModel::HeaderOf(const CrafterWindowContext& context, const ICrafterNPC& crafter) {
    if (context.backgrounds == nullptr) return {};
    // Only the Engine id gets the engine header; every other crafter id falls to the electronics
    // one.
    return crafter.CrafterId() == CrafterId::Engine ? context.backgrounds->WorkbenchHeaders()._engine
                                                    : context.backgrounds->WorkbenchHeaders()._electronics;
}

CrafterWindowViewModel::CrafterWindowViewModel(const CrafterWindowContext& context, const ICrafterNPC& crafter)
    : _c(context),
      _headerBackground(HeaderOf(context, crafter)),
      _title(TitleOf(crafter)),
      _flights(context.crafts, context.flights, crafter) {
    // Without crafts or inventory the window still has its header and title, but no rows.
    if (_c.crafts == nullptr || _c.inventory == nullptr) return;
    for (const IWorkshopInfo* info : crafter.WorkshopsInfo())
        if (info != nullptr)
            _rows.push_back(std::make_shared<CrafterWindowItemViewModel>(
                _c, info->WorkshopId(), [this](Engine::RectTransform* icon) { _flights.SetOrigin(icon); }));
}

void CrafterWindowViewModel::HandleBackButtonClick() {
    if (!_disposed && _c.ui != nullptr) _c.ui->HideWindow<CrafterWindow>();
}

void CrafterWindowViewModel::Dispose() {
    // The destructor calls this too, so an explicit Dispose followed by destruction must tear down
    // only once.
    if (_disposed) return;
    _disposed = true;
    _flights.Dispose();
    for (const auto& row : _rows) row->Dispose();
}

}  // namespace Tundralis::UI
