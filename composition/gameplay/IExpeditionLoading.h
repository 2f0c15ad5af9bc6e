#pragma once

#include "platform/async/Task.h"

namespace Tundralis::Gameplay::Expeditions {

// What the expedition state needs of the expedition model.
class IExpeditionLoading {
public:
    virtual ~IExpeditionLoading() = default;
    // Loads the expedition segment; fails with an exception.
    virtual Engine::Task<void> LoadExpedition() = 0;
    // Finishes the initial load on the current chunk and marks the expedition loaded.
    virtual void OnExpeditionLoadedInitial() = 0;
    // The player is on an adventure chunk (not the starting one).
    virtual bool IsOnAdventureChunk() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
