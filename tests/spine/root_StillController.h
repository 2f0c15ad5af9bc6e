/*
 * Stands in for the game's state switcher where a model needs one but no states exist. State
 * queries and switches give null, the lists are empty and Reload does nothing. Handlers are stored
 * in two events that nothing here raises, so they are never called.
 */
#pragma once

#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "spine/root/IGameStatesSwitcher.h"

namespace SpineTests {

// The game root as models see it when a test has no states: nothing
// switches, but subscriptions are kept so models can unsubscribe.
class StillController : public Tundralis::IGameStatesSwitcher {
public:
    Tundralis::GameStateBase* GetState() override { return nullptr; }
    void Reload() override {}
    Engine::SubscriptionId SubscribeStateSwitched(StateSwitchedHandler handler) override {
        return _switched.Subscribe(std::move(handler));
    }
    // Passes on the event's own answer, so an id must go back to the event that issued it.
    bool UnsubscribeStateSwitched(Engine::SubscriptionId id) override { return _switched.Unsubscribe(id); }
    Engine::SubscriptionId SubscribeGameReloadStarting(GameReloadStartingHandler handler) override {
        return _reload.Subscribe(std::move(handler));
    }
    bool UnsubscribeGameReloadStarting(Engine::SubscriptionId id) override { return _reload.Unsubscribe(id); }
    std::vector<Tundralis::IModel*> Models() const override { return {}; }
    Tundralis::GameStateBase* SwitchStateByClass(std::type_index) override { return nullptr; }
    Tundralis::GameStateBase* SwitchState(Tundralis::GameStateType) override { return nullptr; }
    // Returned by reference, so the list has to be a member; it is never filled.
    const std::vector<Tundralis::GameStateBase*>& GameStates() const override { return _states; }

private:
    Engine::Event<Tundralis::GameStateType, Tundralis::GameStateType> _switched;
    Engine::Event<> _reload;
    std::vector<Tundralis::GameStateBase*> _states;
};

}  // namespace SpineTests
