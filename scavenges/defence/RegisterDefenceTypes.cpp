/*
 * Makes the defence components known to the engine's type registry under text names and adds a
 * gameplay model row named "DefencesModel". The types are registered during the call itself, while
 * CreateDefencesModel is only handed over as a function that builds the model from a rows state.
 */
#include "scavenges/defence/RegisterDefenceTypes.h"

#include <memory>

#include "items/catalogue/IVisualEffects.h"
#include "platform/core/TypeRegistry.h"
#include "player/IGatheringFeedbackViews.h"
#include "scavenges/IEntitiesSpawnModel.h"
#include "scavenges/defence/BaseAimingBehavior.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/DefenceNpcAimingBehavior.h"
#include "scavenges/defence/DefenceNpcAnimation.h"
#include "scavenges/defence/DefenceNpcView.h"
#include "scavenges/defence/DefenceTreeTasks.h"
#include "scavenges/defence/DefencesModel.h"
#include "scavenges/defence/LineOfSightHandler.h"
#include "scavenges/defence/TargetingBehavior.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::Gameplay {

namespace {

// Builds the model from what the given state can look up: three interfaces found through providers
// and the settings model. The results go straight into the constructor with no check here, and
// ownership of the new model passes to the returned Made.
GameplayModelRow::Made CreateDefencesModel(GameplayRowsState& state) {
    return GameplayModelRow::Made::Of(std::make_unique<DefencesModel>(
        state.FindProvider<IEntitiesSpawnModel>(), state.FindProvider<IVisualEffects>(),
        state.FindOwnProvider<UI::IGatheringFeedbackViews>(), state.Get<SettingsModel>(true)));
}

}  // namespace

void RegisterDefenceTypes(Engine::TypeRegistry& types) {
    // The string is the registration key, so renaming the C++ class does not change it.
    types.Register<LineOfSightHandler>("Tundralis.Gameplay.LineOfSightHandler");
    types.Register<TargetingBehavior>("Tundralis.Gameplay.TargetingBehavior");
    types.Register<BaseAimingBehavior>("Tundralis.Gameplay.BaseAimingBehavior");
    types.Register<DefenceNpc>("Tundralis.Gameplay.DefenceNpc");
    types.Register<DefenceNpcAnimation>("Tundralis.Gameplay.DefenceNpcAnimation");
    // The gun clips' events reach the guard only through declared methods.
    DefenceNpcAnimation::DeclareEventMethods();
    types.Register<DefenceNpcView>("Tundralis.Gameplay.DefenceNpcView");
    types.Register<DefenceNpcAimingBehavior>("Tundralis.Gameplay.DefenceNpcAimingBehavior");
    DefenceTreeTasks::Register(types);
    RegisterGameplayModelRow("DefencesModel", CreateDefencesModel);
}

}  // namespace Tundralis::Gameplay
