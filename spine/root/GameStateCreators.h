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

    // The game's states whose classes exist, in the game's creation order.
    static GameStateCreators Default();
    // The classes of the game's creation order still missing from Default().
    static std::vector<const char*> MissingStates();
};

}  // namespace Tundralis
