/*
 * Builds the table from which the game makes its states: each entry pairs a state's type with a
 * function that constructs it from the persistent models holder and the game root. Default only
 * fills the table and constructs no state itself. A separate list of names, CreationOrder, records
 * which states exist, and MissingStates reports the rest from it.
 */
#include "spine/root/GameStateCreators.h"

#include "spine/gameplay/GameStateCinematic.h"
#include "spine/gameplay/GameStateGameCompleted.h"
#include "spine/gameplay/GameStateGameplay_E1_TheBeginning.h"
#include "spine/gameplay/GameStateGameplay_E2_TheRoad.h"
#include "spine/gameplay/GameStateGameplay_E3_TheBase.h"
#include "spine/gameplay/GameStateGameplay_E4_TheCure.h"
#include "spine/gameplay/GameState_DevTesting.h"
#include "spine/gameplay/GameState_Expedition.h"
#include "spine/gameplay/GameState_Scavenge.h"
#include "spine/gameplay/GameplayStateCreators.h"
#include "spine/loading/GameStateLoading.h"
#include "spine/root/Game.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/switching/GameStateSceneSwitching.h"

namespace Tundralis {

namespace {

// The game's creation order. Each state class joins its place here once it
// exists; the ones still to come are the entries marked missing.
struct StatePlace {
    const char* name;
    bool exists;
};

// Nothing ties this list to Default: a new state has to be entered in both, at the same position,
// for them to agree.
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

// T is named by the caller because it cannot be deduced; it becomes the key, so it must be the
// class that make constructs.
template <typename T, typename Make>
GameStateCreator Creator(Make make) {
    return GameStateCreator{std::type_index(typeid(T)), make};
}

}  // namespace

GameStateCreators GameStateCreators::Default() {
    GameStateCreators result;
    // The start state is given by type, so it needs an entry of that type among the creators; the
    // first one below provides it.
    result.startState = std::type_index(typeid(GameStateLoading));
    // In creation order; all but Loading and GameCompleted get the root as controller.
    result.creators.push_back(Creator<GameStateLoading>([](PersistentModelsHolder& persistent, Game&) {
        return std::make_unique<GameStateLoading>(persistent);
    }));
    result.creators.push_back(Creator<GameStateSceneSwitching>([](PersistentModelsHolder& persistent, Game& game) {
        return std::make_unique<GameStateSceneSwitching>(persistent, game);
    }));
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

// With every entry marked as existing, the result is empty; marking one false returns just that
// name. The pointers refer to string literals and stay valid for the whole run.
std::vector<const char*> GameStateCreators::MissingStates() {
    std::vector<const char*> missing;
    for (const StatePlace& place : CreationOrder)
        if (!place.exists) missing.push_back(place.name);
    return missing;
}

}  // namespace Tundralis
