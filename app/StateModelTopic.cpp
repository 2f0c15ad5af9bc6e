#include "app/StateModelTopic.h"

#include "spine/root/Game.h"

namespace Tundralis::Host {

void StateModelTopicBase::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    _switched = Engine::Subscription(game.StateSwitched, [this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Leave();
        _state = _game ? _game->GetState() : nullptr;
        // A state whose models loaded at once may raise in this very frame: listen now.
        Retry();
    });
}

void StateModelTopicBase::Frame() {
    if (_game && !_listening) Retry();
}

void StateModelTopicBase::Retry() {
    if (_listening || _state == nullptr || !_game || _state != _game->GetState()) return;
    _listening = TryListen(*_state);
}

void StateModelTopicBase::Leave() {
    _kept.clear();
    Release();
    _listening = false;
    _state = nullptr;
}

}  // namespace Tundralis::Host
