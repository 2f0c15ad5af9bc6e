#pragma once

#include <vector>

#include "app/ReportTopic.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/root/GameStateBase.h"

namespace Tundralis {
class Game;
}

namespace Tundralis::Host {

// Follows the current game state and listens while one of its models is up.
// Its own bookkeeping lives here so a topic over a model only subscribes and prints.
class StateModelTopicBase : public ReportTopic {
public:
    void Attach(Game& game) final;
    // Retries listening; a topic that also prints by frame calls this first.
    void Frame() override;

protected:
    // Keeps a subscription until the state switches away.
    void Keep(Engine::Subscription subscription) { _kept.push_back(std::move(subscription)); }
    bool Listening() const { return _listening; }
    Game* CurrentGame() const { return _game.Get(); }

private:
    // True once listening to `state`.
    virtual bool TryListen(GameStateBase& state) = 0;
    virtual void Release() = 0;
    void Retry();
    void Leave();

    Engine::Ref<Game> _game;
    GameStateBase* _state = nullptr;
    bool _listening = false;
    Engine::Subscription _switched;
    std::vector<Engine::Subscription> _kept;
};

// Use: derive `class XTopic : public StateModelTopic<XModel>`, override Listen to Keep(...) the model's
// subscriptions and print, Unlisten to drop anything else held (it runs on a state switch, before the old
// state's models go), IsReady when a model is found before it can be read. XTopic.cpp includes
// "app/StateModelTopicFind.h" and instantiates `template class StateModelTopic<XModel>;` where XModel is complete.
template <typename M>
class StateModelTopic : public StateModelTopicBase {
protected:
    virtual void Listen(M& model, GameStateBase& state) = 0;
    virtual void Unlisten() {}
    virtual bool IsReady(const M&) const { return true; }
    // The model listened to, or null.
    M* Model() const { return _model; }

private:
    // In StateModelTopicFind.h: the lookup needs the model's whole type.
    bool TryListen(GameStateBase& state) final;
    void Release() final {
        if (_model != nullptr) Unlisten();
        _model = nullptr;
    }

    M* _model = nullptr;
};

}  // namespace Tundralis::Host
