#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "spine/root/Game.h"
#include "spine/root/GameStateCreators.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Tundralis {

// The root's creator of a gameplay state (holder and the root as controller).
template <typename T>
GameStateCreator GameplayStateCreator() {
    return GameStateCreator{std::type_index(typeid(T)), [](PersistentModelsHolder& persistent, Game& game) {
                                return std::unique_ptr<GameStateBase>(std::make_unique<T>(persistent, game));
                            }};
}

// The root's creator of a state made from the holder alone.
template <typename T>
GameStateCreator HolderStateCreator() {
    return GameStateCreator{std::type_index(typeid(T)), [](PersistentModelsHolder& persistent, Game&) {
                                return std::unique_ptr<GameStateBase>(std::make_unique<T>(persistent));
                            }};
}

}  // namespace Tundralis
