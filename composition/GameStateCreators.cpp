/*
 * Builds the full list of state creators by appending the game's own states to those from
 * GroundStates, and separately reports which named states do not exist yet. The name table does
 * not drive the building: AllStates pushes each creator explicitly, while MissingStates reads only
 * the table. Adding, moving or removing a state therefore means changing both places.
 */
#include "spine/root/GameStateCreators.h"

#include "composition/gameplay/GameStateCinematic.h"
#include "composition/gameplay/GameStateGameCompleted.h"
#include "composition/gameplay/GameStateGameplay_E1_TheBeginning.h"
#include "composition/gameplay/GameStateGameplay_E2_TheRoad.h"
#include "composition/gameplay/GameStateGameplay_E3_TheBase.h"
#include "composition/gameplay/GameStateGameplay_E4_TheCure.h"
#include "composition/gameplay/GameState_DevTesting.h"
#include "composition/gameplay/GameState_Expedition.h"
#include "composition/gameplay/GameState_Scavenge.h"
#include "composition/gameplay/GameplayStateCreators.h"

namespace Tundralis {

namespace {

// The game's creation order. Each state class joins its place here once it
// exists; the ones still to come are the entries marked missing.
struct StatePlace {
    // Points to a string literal, so the pointers MissingStates returns stay valid for the whole
    // run.
    const char* name;
    // Set by hand; AllStates does not consult it.
    bool exists;
};

// From GameStateGameCompleted on, these entries follow the same order as the push_back calls in
// AllStates.
constexpr StatePlace CreationOrder[] = {
    {"GameStateLoading", true},
    {"GameStateSceneSwitching", true},
    {"GameStateGameCompleted", true},
    {"GameState_DevTesting", true},
    {"GameState_Expedition", true},
    {"GameStateGameplay_E1_TheBeginning", true},
    {"GameStateGameplay_E2_TheRoad", true},
    {"GameStateGameplay_E3_TheBase", true},
    {"GameStateGameplay_E4_TheCure", true},
    {"GameStateCinematic", true},
    {"GameState_Scavenge", true},
};

}  // namespace

GameStateCreators GameStateCreators::AllStates() {
    // In creation order after the spine's own; all but GameCompleted and
    // Cinematic get the root as controller.
    GameStateCreators result = GroundStates();
    result.creators.push_back(HolderStateCreator<GameStateGameCompleted>());
    result.creators.push_back(GameplayStateCreator<GameState_DevTesting>());
    result.creators.push_back(GameplayStateCreator<GameState_Expedition>());
    result.creators.push_back(GameplayStateCreator<GameStateGameplay_E1_TheBeginning>());
    result.creators.push_back(GameplayStateCreator<GameStateGameplay_E2_TheRoad>());
    result.creators.push_back(GameplayStateCreator<GameStateGameplay_E3_TheBase>());
    result.creators.push_back(GameplayStateCreator<GameStateGameplay_E4_TheCure>());
    result.creators.push_back(HolderStateCreator<GameStateCinematic>());
    result.creators.push_back(GameplayStateCreator<GameState_Scavenge>());
    return result;
}

// Keeps the table's order. The result is empty while every entry is marked true, and changing one
// to false adds just that name.
std::vector<const char*> GameStateCreators::MissingStates() {
    std::vector<const char*> missing;
    for (const StatePlace& place : CreationOrder)
        if (!place.exists) missing.push_back(place.name);
    return missing;
}

}  // namespace Tundralis
