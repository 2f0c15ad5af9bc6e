/*
 * Makes the scavenge model for a gameplay state and chooses its tuning from the state's type.
 * Registration hands over the factory function without running it, so the choice is made when the
 * factory is called with a state.
 */
#include "companion/scavenge/CompanionScavengeRows.h"

#include <memory>
#include <utility>

#include "companion/scavenge/CompanionGoToScavengeModel.h"
#include "companion/scavenge/ExpeditionDogScavengeSettingsProvider.h"
#include "companion/scavenge/ScavengesDogScavengeSettingsProvider.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/root/GameStateType.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// The expedition and the scavenge scenes have the dog's caches and their own tuning; the story states none.
GameplayModelRow::Made CreateCompanionGoToScavengeModel(GameplayRowsState& state) {
    auto model = std::make_unique<CompanionGoToScavengeModel>(static_cast<IModelsHolder&>(state));
    // The choice is made once, at creation. A state that is neither Expedition nor Scavenge leaves
    // the model with no provider set here.
    if (state.GetStateType() == GameStateType::Expedition)
        model->SetScavengeSettingsProvider(std::make_unique<ExpeditionDogScavengeSettingsProvider>(state));
    else if (state.GetStateType() == GameStateType::Scavenge)
        model->SetScavengeSettingsProvider(std::make_unique<ScavengesDogScavengeSettingsProvider>(state));
    return GameplayModelRow::Made::Of(std::move(model));
}

}  // namespace

void RegisterCompanionScavengeRows() {
    RegisterGameplayModelRow("CompanionGoToScavengeModel", CreateCompanionGoToScavengeModel);
}

}  // namespace Tundralis::Gameplay::Companion
