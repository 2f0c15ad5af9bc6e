#pragma once

#include <vector>

#include "spine/models/IModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ProviderCache.h"

namespace Tundralis {

// The first of the models that is a T (an interface included), or null.
// Collaborators are reached through what a model implements, not the type
// it was registered under; T may be const-qualified.
template <typename T>
T* FindModel(const std::vector<IModel*>& models) {
    for (IModel* model : models)
        if (auto* found = dynamic_cast<T*>(model)) return found;
    return nullptr;
}

// The same over a holder's models, in registration order (from its cache).
template <typename T>
T* FindModel(const IModelsHolder& holder) {
    return static_cast<T*>(holder.FindImplementer(ProviderQueryOf<T>()));
}

}  // namespace Tundralis
