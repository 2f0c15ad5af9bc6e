#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "spine/models/IModel.h"

namespace Tundralis {

class IGameStatesSwitcher;
class PersistentModelsHolder;

// A persistent model as its creator hands it to the holder: the type it is
// registered under, the model, and ownership unless a scene or the
// singleton owns it.
struct CreatedModel {
    std::type_index type = std::type_index(typeid(void));
    IModel* model = nullptr;
    std::unique_ptr<IModel> owned;

    template <typename T>
    static CreatedModel Own(std::unique_ptr<T> model) {
        CreatedModel created;
        created.type = std::type_index(typeid(T));
        created.model = model.get();
        created.owned = std::move(model);
        return created;
    }
    template <typename T>
    static CreatedModel Borrow(T& model) {
        CreatedModel created;
        created.type = std::type_index(typeid(T));
        created.model = &model;
        return created;
    }
};

// One step of the persistent start-up, in the fixed order.
struct PersistentModelStep {
    enum class Kind {
        Sync,     // registered and loaded within the step (no migration)
        Routine,  // registered, then its loading routine waited for
        Wait,     // polled once per frame until ready; a failure is logged and skipped
    };

    Kind kind = Kind::Routine;
    std::string name;  // the model's class, for reports
    // Sync and Routine: makes the model (earlier ones are in the holder).
    std::function<CreatedModel(PersistentModelsHolder& holder, IGameStatesSwitcher& controller)> create;
    // Wait: answers readiness; may throw to end the wait.
    std::function<bool(PersistentModelsHolder& holder)> ready;
    std::string failurePrefix;  // Wait: the log text before the error

    static PersistentModelStep Sync(std::string name, decltype(create) create);
    static PersistentModelStep Routine(std::string name, decltype(create) create);
    static PersistentModelStep Wait(std::string name, decltype(ready) ready, std::string failurePrefix);
};

// Adds the step of a persistent model whose class lives in a library above
// the spine (the UI facade, the SDK's models, ...); the step's name is the
// model's class in the fixed order. A later registration of a name replaces
// the earlier one. Throws for a name outside the fixed order or one the spine
// builds itself.
void RegisterPersistentModelStep(PersistentModelStep step);
void UnregisterPersistentModelStep(const std::string& name);
// Adds a wait that runs right after the named model's step, whenever that
// step is in the start-up (a later registration for the model replaces the
// earlier one). Throws for a model outside the fixed order or a step that is
// not a wait.
void RegisterPersistentModelWait(const std::string& model, PersistentModelStep wait);
void UnregisterPersistentModelWait(const std::string& model);

// The game's persistent start-up: the spine's own models and the registered
// ones, in their places of the fixed order.
std::vector<PersistentModelStep> DefaultPersistentModelSteps();
// The classes of the fixed order that are not built yet.
std::vector<std::string> MissingPersistentModels();

}  // namespace Tundralis
