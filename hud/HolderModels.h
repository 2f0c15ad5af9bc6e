#pragma once

#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis::UI {

// The first model of the holder that is a T (an interface included), or null:
// windows opened by the HUD reach subsystems through what they implement.
template <typename T>
T* FindHolderModel(IModelsHolder& models) {
    return FindModel<T>(models);
}

}  // namespace Tundralis::UI
