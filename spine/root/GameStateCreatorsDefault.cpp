/*
 * Supplies the list of states a new root starts from: the one made by a replaceable source
 * function when one has been handed over, otherwise the spine's own two states, each paired with a
 * factory that builds it on demand.
 */
#include <utility>

#include "spine/loading/GameStateLoading.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/switching/GameStateSceneSwitching.h"

namespace Tundralis {

namespace {

std::function<GameStateCreators()>& DefaultSource() {
    // A function-local static is built on first use, so SetDefault works even when it is called
    // from another file's static initialiser.
    static std::function<GameStateCreators()> source;
    return source;
}

}  // namespace

GameStateCreators GameStateCreators::Default() {
    const std::function<GameStateCreators()>& source = DefaultSource();
    // The source runs again on each call. An empty function, as before any SetDefault or after
    // SetDefault(nullptr), selects the ground states.
    return source ? source() : GroundStates();
}

void GameStateCreators::SetDefault(std::function<GameStateCreators()> source) { DefaultSource() = std::move(source); }

GameStateCreators GameStateCreators::GroundStates() {
    GameStateCreators result;
    result.startState = std::type_index(typeid(GameStateLoading));
    result.creators.push_back(GameStateCreator{std::type_index(typeid(GameStateLoading)),
                                               [](PersistentModelsHolder& persistent, Game&) {
                                                   return std::unique_ptr<GameStateBase>(
                                                       std::make_unique<GameStateLoading>(persistent));
                                               }});
    result.creators.push_back(GameStateCreator{std::type_index(typeid(GameStateSceneSwitching)),
                                               [](PersistentModelsHolder& persistent, Game& game) {
                                                   return std::unique_ptr<GameStateBase>(
                                                       std::make_unique<GameStateSceneSwitching>(persistent, game));
                                               }});
    return result;
}

}  // namespace Tundralis
