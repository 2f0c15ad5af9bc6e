/*
 * Registers the factory that builds the boosters model from what the gameplay state can supply
 * when it runs.
 */
#include "player/GatheringEffectsRows.h"

#include <memory>

#include "player/gathering/BoostersModel.h"
#include "shop/IStorePurchases.h"
#include "spine/gameplay/GameStateGameplay.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/root/Game.h"
#include "spine/session/GameplaySessionModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

void RegisterGatheringEffectsRows() {
    using Made = GameplayModelRow::Made;
    using namespace Gameplay;

    RegisterGameplayModelRow("BoostersModel", [](GameStateGameplay& state) {
        auto* settings = state.Get<SettingsModel>(true);
        BoostersModel::Collaborators collaborators;
        collaborators.time = state.Get<TimeModel>(true);
        collaborators.store = state.FindProvider<IStorePurchases>();
        // Missing settings or a missing remote part give null, and the model is still made: this
        // row has no early return.
        collaborators.remote =
            settings != nullptr && settings->HasRemote() ? settings->Remote().BoostersRemoteSettings() : nullptr;
        // Time and focus are passed as functions, so each call gets the present value and not one
        // frozen at creation.
        collaborators.clock = [] { return GameplaySessionModel::Time(); };
        collaborators.isInFocus = [] { return Game::IsInFocus(); };
        return Made::Of(std::make_unique<BoostersModel>(std::move(collaborators)));
    });
}

}  // namespace Tundralis
