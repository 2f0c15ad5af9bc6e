#pragma once

#include <cstdint>
#include <functional>

#include "platform/async/Routine.h"
#include "platform/core/Event.h"
#include "spine/models/ILoadedState.h"

namespace Tundralis {

// Defined with its members in spine/scenes/Scene.h (32-bit signed, None = -1).
enum class Scene : std::int32_t;

class ModelDataBase;

// The contract of every model: loaded once by its holder, then driven through
// the listener interfaces it implements.
class IModel : public virtual ILoadedState {
public:
    using LoadedHandler = std::function<void(IModel& model)>;
    using DataLoadedHandler = std::function<void(IModel& model, ModelDataBase& data)>;

    ~IModel() override = default;

    // Raised once, when the load sequence has finished.
    virtual Engine::SubscriptionId SubscribeLoaded(LoadedHandler handler) = 0;
    virtual bool UnsubscribeLoaded(Engine::SubscriptionId id) = 0;
    // Raised once, when the data has been read and before the model's own data
    // step and its assets: holders migrate the data here.
    virtual Engine::SubscriptionId SubscribeDataLoaded(DataLoadedHandler handler) = 0;
    virtual bool UnsubscribeDataLoaded(Engine::SubscriptionId id) = 0;

    // The scene the model belongs to; None (-1) for a model of every scene.
    virtual Scene RequiredScene() const = 0;

    // The load sequence as a routine stepped once per frame. The routine
    // captures the model: whoever runs it stops it before the model goes.
    virtual Engine::Routine Load() = 0;
    // The load sequence within the call (no preparation, no migration).
    virtual void LoadSync() = 0;
};

}  // namespace Tundralis
