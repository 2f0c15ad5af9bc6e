#include "upgrades/windows/CompanionProgressableTypeViewModel.h"

#include <any>

#include "hud/facade/UIFacadeModel.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis {

void CompanionProgressableTypeViewModel::HandleAbilitiesButtonClick() {
    if (Models() == nullptr) return;
    // The screen comes from the companion's subsystem with the progressable as its argument.
    if (auto* facade = FindModel<UI::UIFacadeModel>(*Models()))
        facade->Show(UI::UIFacadeScreen::CompanionAbilities, {"", std::any(Id())});
}

}  // namespace Tundralis
