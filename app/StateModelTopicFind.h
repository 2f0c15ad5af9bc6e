#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis::Host {

// Included by a topic's .cpp only, next to its model's header.
template <typename M>
bool StateModelTopic<M>::TryListen(GameStateBase& state) {
    M* model = state.Get<M>(true);
    if (model == nullptr || !IsReady(*model)) return false;
    _model = model;
    Listen(*model, state);
    return true;
}

}  // namespace Tundralis::Host
