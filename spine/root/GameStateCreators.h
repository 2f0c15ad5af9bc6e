#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Tundralis {

class Game;
class GameStateBase;
class PersistentModelsHolder;

// How the root makes one of its states: the class the state is registered
// under and the factory (given the persistent holder and the root).
struct GameStateCreator {
    std::type_index stateClass;
    std::function<std::unique_ptr<GameStateBase>(PersistentModelsHolder& persistentModels, Game& game)> create;
};

// The states the root creates, in creation order, and the one it starts in.
struct GameStateCreators {
    std::vector<GameStateCreator> creators;
    std::type_index startState = std::type_index(typeid(void));

    // What a new root starts with: the order the composition root handed
    // over with SetDefault (at its type registration), else GroundStates().
    static GameStateCreators Default();
    static void SetDefault(std::function<GameStateCreators()> source);
    // The spine's own states, loading (the start) and scene switching, the
    // first two of the creation order.
    static GameStateCreators GroundStates();

    // The game's states whose classes exist, in the game's creation order
    // (built by the composition root, which sees every state).
    static GameStateCreators AllStates();
    // The classes of the game's creation order still missing from AllStates().
    static std::vector<const char*> MissingStates();
};

}  // namespace Tundralis
