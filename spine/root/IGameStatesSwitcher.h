#pragma once

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Event.h"
#include "spine/models/IGameStatesController.h"
#include "spine/root/GameStateBase.h"
#include "spine/root/GameStateType.h"

namespace Tundralis {

class IModel;

// The game root's state switching as models and states see it (Game
// implements it): IGameStatesController plus the switches, the state list and
// the root's events.
class IGameStatesSwitcher : public IGameStatesController {
public:
    using StateSwitchedHandler = std::function<void(GameStateType previous, GameStateType current)>;
    using GameReloadStartingHandler = std::function<void()>;

    ~IGameStatesSwitcher() override = default;

    // Raised after every switch; the first carries None as the previous type.
    virtual Engine::SubscriptionId SubscribeStateSwitched(StateSwitchedHandler handler) = 0;
    virtual bool UnsubscribeStateSwitched(Engine::SubscriptionId id) = 0;
    // Raised first by Reload.
    virtual Engine::SubscriptionId SubscribeGameReloadStarting(GameReloadStartingHandler handler) = 0;
    virtual bool UnsubscribeGameReloadStarting(Engine::SubscriptionId id) = 0;

    // Every state's own models (states in creation order), then the
    // persistent holder's; computed on each call.
    virtual std::vector<IModel*> Models() const = 0;

    // Switches to the state registered under `stateClass`; answers the
    // current state afterwards (null when no state has that class).
    virtual GameStateBase* SwitchStateByClass(std::type_index stateClass) = 0;
    // Switches to the first state, in creation order, of that type; answers
    // the current state afterwards.
    virtual GameStateBase* SwitchState(GameStateType nextStateType) = 0;

    // The current state afterwards as a T (null when it is no T).
    template <typename T>
    T* SwitchState() {
        return dynamic_cast<T*>(SwitchStateByClass(std::type_index(typeid(T))));
    }
    template <typename T>
    bool IsCurrentState() {
        return dynamic_cast<T*>(GetState()) != nullptr;
    }

    // The states in creation order.
    virtual const std::vector<GameStateBase*>& GameStates() const = 0;
    // The current state; null before the first switch.
    GameStateBase* GetState() override = 0;
};

}  // namespace Tundralis
