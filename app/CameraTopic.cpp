#include "app/CameraTopic.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "spine/root/Game.h"
#include "spine/root/GameStateBase.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis::Host {

namespace {

std::string NameOf(const Engine::Transform* target) {
    return target != nullptr ? target->GetGameObject()->GetName() : std::string("none");
}

}  // namespace

void CameraTopic::Attach(Game& game) {
    _game = Engine::Ref<Game>(&game);
    game.StateSwitched.Subscribe([this, alive = Alive()](GameStateType, GameStateType) {
        if (!alive) return;
        // The old state's models are disposed at its next update: leave them now.
        Release();
        _state = _game ? _game->GetState() : nullptr;
        TryListen();
    });
}

void CameraTopic::Frame() {
    if (_game && _camera == nullptr) TryListen();
}

void CameraTopic::TryListen() {
    if (_camera != nullptr || _state == nullptr || !_game || _state != _game->GetState()) return;
    auto* camera = _state->Get<Gameplay::GameplayCameraModel>(true);
    if (camera == nullptr) return;
    _camera = camera;
    _focus = camera->OnCameraFocus.Subscribe([this, alive = Alive()](Engine::Transform* target, bool) {
        if (alive) Print("focus started: " + NameOf(target));
    });
    _reached = camera->OnCameraFocusTargetReached.Subscribe([this, alive = Alive()](Engine::Transform* target) {
        if (alive) Print("target reached: " + NameOf(target));
    });
    _unfocus = camera->OnCameraUnFocus.Subscribe([this, alive = Alive()] {
        if (alive) Print("unfocused");
    });
}

void CameraTopic::Release() {
    if (_camera != nullptr) {
        _camera->OnCameraFocus.Unsubscribe(_focus);
        _camera->OnCameraFocusTargetReached.Unsubscribe(_reached);
        _camera->OnCameraUnFocus.Unsubscribe(_unfocus);
    }
    _camera = nullptr;
    _focus = _reached = _unfocus = 0;
    _state = nullptr;
}

}  // namespace Tundralis::Host
