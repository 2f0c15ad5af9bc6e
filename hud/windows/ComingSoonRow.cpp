/*
 * Connects coming-soon triggers to their sign window by registering a row of three callbacks: a
 * type test, a start and an end. Start and end find the UI model and the trigger's owner by the
 * same route, so leaving hides the window over the owner it was shown for. The window's view model
 * is built in the callback given to ShowWorldWindow, from models looked up beforehand.
 */
#include "hud/windows/ComingSoonRow.h"

#include <memory>
#include <utility>

#include "hud/HolderModels.h"
#include "hud/windows/ComingSoonGoWindow.h"
#include "hud/windows/ComingSoonGoWindowViewModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/worldwindows/WorldWindowRow.h"
#include "sdk/ICommunityPageOpener.h"
#include "sdk/ads/GameAdButtonViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"
#include "world/scene/ComingSoonTrigger.h"

namespace Tundralis::UI {

namespace {

// The owner set on the trigger wins; otherwise the UIOwner component on its object is used.
// Neither may exist, so both callers test the result for null.
Brask::UICore::UIOwner* OwnerOf(Gameplay::ComingSoonTrigger& trigger) {
    return trigger.UIOwner() != nullptr ? trigger.UIOwner() : trigger.GetComponent<Brask::UICore::UIOwner>();
}

// Leaving the trigger hides the sign.
void EndInteractionWithComingSoonTrigger(Gameplay::IInteractable& i, IModelsHolder& models) {
    // The reference cast throws std::bad_cast for any other type, so this relies on the row's
    // matches test having passed.
    auto& trigger = dynamic_cast<Gameplay::ComingSoonTrigger&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = OwnerOf(trigger);
    if (ui != nullptr && owner != nullptr) ui->HideWorldWindow<ComingSoonGoWindow>(owner);
}

// No test for a window already shown: the show releases the owner's
// other windows, so a second entry leaves one sign.
WorldWindowStart StartInteractionWithComingSoonTrigger(Gameplay::IInteractable& i, IModelsHolder& models) {
    auto& trigger = dynamic_cast<Gameplay::ComingSoonTrigger&>(i);
    Brask::UICore::UIModel* ui = SharedWorldWindows::UIModelOf(models);
    Brask::UICore::UIOwner* owner = OwnerOf(trigger);
    if (ui == nullptr || owner == nullptr) return WorldWindowStart::Nothing;
    // Looked up now, the view model is built when the window is made.
    ICommunityPageOpener* community = FindHolderModel<ICommunityPageOpener>(models);
    const SettingsModel* settings = FindHolderModel<SettingsModel>(models);
    // The two pointers are captured by value, so the callback does not depend on this function's
    // locals. Either may be null.
    ui->ShowWorldWindow<ComingSoonGoWindow>(owner, [community, settings](ComingSoonGoWindow* window) {
        const GameAdsRemoteSettings* gameAds =
            settings != nullptr && settings->HasRemote() ? settings->Remote().GameAdsRemoteSettings() : nullptr;
        // Saltmere is the one promoted game.
        window->Init(std::make_shared<ComingSoonGoWindowViewModel>(
            community, gameAds, std::make_shared<GameAdButtonViewModel>(GameAdType::Saltmere, settings)));
    });
    return WorldWindowStart::Shown;
}

}  // namespace

void RegisterComingSoonRow() {
    WorldWindowRowFiller filler;
    // The pointer form of dynamic_cast gives null instead of throwing, so an interactable of any
    // type can be tested here.
    filler.matches = [](Gameplay::IInteractable& i) {
        return dynamic_cast<Gameplay::ComingSoonTrigger*>(&i) != nullptr;
    };
    filler.start = StartInteractionWithComingSoonTrigger;
    filler.end = EndInteractionWithComingSoonTrigger;
    RegisterWorldWindowRow(11, std::move(filler));
}

}  // namespace Tundralis::UI
