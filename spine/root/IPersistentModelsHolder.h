#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "spine/models/IModelsHolder.h"

namespace Tundralis {

// The holder of the models that live for the whole run (PersistentModelsHolder
// implements it); game states fall back to it for the types they do not own.
class IPersistentModelsHolder : public IModelsHolder {
public:
    using ModelLoadedHandler = std::function<void(IModel& model)>;

    ~IPersistentModelsHolder() override = default;

    // Raised each time a persistent model finishes loading (sync ones too).
    virtual Engine::SubscriptionId SubscribeModelLoaded(ModelLoadedHandler handler) = 0;
    virtual bool UnsubscribeModelLoaded(Engine::SubscriptionId id) = 0;
    // True once every persistent model has been created and loaded.
    virtual bool IsLoaded() const = 0;
};

}  // namespace Tundralis
