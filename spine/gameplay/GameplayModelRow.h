#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "spine/models/IModel.h"

namespace Tundralis {

class GameplayRowsState;

// One row of a gameplay state's composition root: the model's place in the
// fixed order, its class and how it is made from the models before it.
struct GameplayModelRow {
    // A made model and the type it is registered under.
    struct Made {
        std::type_index type = std::type_index(typeid(void));
        std::unique_ptr<IModel> model;

        template <typename T>
        static Made Of(std::unique_ptr<T> model) {
            return Made{std::type_index(typeid(T)), std::unique_ptr<IModel>(std::move(model))};
        }
    };
    using Create = std::function<Made(GameplayRowsState& state)>;

    int row = 0;
    const char* name = "";
    // Empty while the class is not built, unless a library above the spine
    // registered the class by name; a made model without object when a
    // collaborator is missing (the count check then reports the row).
    Create create;

    // The row's own creator, else the registered one; null when neither.
    const Create* Creator() const;
    bool IsBuilt() const { return Creator() != nullptr; }
};

// A gameplay model whose class lives in a library above the spine (items,
// player, world, ...) fills every row of that class name, in every gameplay
// state that lists it. A later registration replaces the earlier one.
void RegisterGameplayModelRow(const std::string& name, GameplayModelRow::Create create);
void UnregisterGameplayModelRow(const std::string& name);

// The names of the rows whose classes are not built yet, in order.
std::vector<std::string> MissingModelNames(const std::vector<GameplayModelRow>& rows);

}  // namespace Tundralis
