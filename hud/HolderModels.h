#pragma once

#include "spine/models/IModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::UI {

// The first model of the holder that is a T (an interface included), or null:
// windows opened by the HUD reach subsystems through what they implement.
template <typename T>
T* FindHolderModel(IModelsHolder& models) {
    for (IModel* model : models.EnumerateModels())
        if (auto* found = dynamic_cast<T*>(model)) return found;
    return nullptr;
}

}  // namespace Tundralis::UI
