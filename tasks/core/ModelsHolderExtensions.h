#pragma once

#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::Gameplay::Tasks {

// Finds the model behind a narrow interface of another subsystem: the model
// registered under the interface itself, else the first registered model that
// implements it.
class ModelsHolderExtensions {
public:
    template <typename I>
    static I* Find(IModelsHolder* models) {
        if (models == nullptr) return nullptr;
        if (models->HasModel<I>()) {
            if (I* model = models->Get<I>(true)) return model;
        }
        return FindModel<I>(*models);
    }
};

}  // namespace Tundralis::Gameplay::Tasks
