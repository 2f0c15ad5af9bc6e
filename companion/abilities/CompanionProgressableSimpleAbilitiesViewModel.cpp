/*
 * Picks the companion's icon once at construction and turns a button click into a request to show
 * the abilities screen, followed by an event for listeners.
 */
#include "companion/abilities/CompanionProgressableSimpleAbilitiesViewModel.h"

#include <any>

#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsConfigs.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/facade/UIFacadeScreen.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

CompanionProgressableSimpleAbilitiesViewModel::CompanionProgressableSimpleAbilitiesViewModel(
    SettingsModel* settings, UI::UIFacadeModel* facade, ProgressableId progressableId, FriendshipableObjectId companionId)
    : _facade(facade), _progressableId(progressableId) {
    using Gameplay::Companion::CompanionsConfigs;
    // A missing settings model, config collection or companion entry leaves the image empty, which
    // IsImageVisible reports as no image.
    const CompanionsConfigs* configs = settings != nullptr ? settings->Local().CompanionsConfigs<CompanionsConfigs>() : nullptr;
    if (const Gameplay::Companion::CompanionConfig* config = configs != nullptr ? configs->Get(companionId) : nullptr)
        _image = config->CompanionTypeIcon();
}

void CompanionProgressableSimpleAbilitiesViewModel::HandlButtonClick() {
    // The id travels inside std::any, so a receiver has to cast it back to exactly ProgressableId.
    // Without a facade nothing opens, but the event below is still raised.
    if (_facade != nullptr) _facade->Show(UI::UIFacadeScreen::CompanionAbilities, {"", std::any(_progressableId)});
    _buttonClicked.Raise();
}

void CompanionProgressableSimpleAbilitiesViewModel::Dispose() { _buttonClicked.Clear(); }

}  // namespace Tundralis
