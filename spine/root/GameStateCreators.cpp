#include "spine/root/GameStateCreators.h"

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

constexpr StatePlace CreationOrder[] = {
    {"GameStateLoading", true},
    {"GameStateSceneSwitching", true},
    {"GameStateGameCompleted", false},
    {"GameState_DevTesting", false},
    {"GameState_Expedition", false},
    {"GameStateGameplay_E1_TheBeginning", false},
    {"GameStateGameplay_E2_TheRoad", false},
    {"GameStateGameplay_E3_TheBase", false},
    {"GameStateGameplay_E4_TheCure", false},
    {"GameStateCinematic", false},
    {"GameState_Scavenge", false},
};

template <typename T, typename Make>
GameStateCreator Creator(Make make) {
    return GameStateCreator{std::type_index(typeid(T)), make};
}

}  // namespace

GameStateCreators GameStateCreators::Default() {
    GameStateCreators result;
    result.startState = std::type_index(typeid(GameStateLoading));
    // In creation order; all but Loading and GameCompleted get the root as controller.
    result.creators.push_back(Creator<GameStateLoading>([](PersistentModelsHolder& persistent, Game&) {
        return std::make_unique<GameStateLoading>(persistent);
    }));
    result.creators.push_back(Creator<GameStateSceneSwitching>([](PersistentModelsHolder& persistent, Game& game) {
        return std::make_unique<GameStateSceneSwitching>(persistent, game);
    }));
    return result;
}

std::vector<const char*> GameStateCreators::MissingStates() {
    std::vector<const char*> missing;
    for (const StatePlace& place : CreationOrder)
        if (!place.exists) missing.push_back(place.name);
    return missing;
}

}  // namespace Tundralis
