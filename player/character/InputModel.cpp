#include "player/character/InputModel.h"

#include "platform/core/Input.h"

namespace Tundralis::Gameplay {

bool InputModel::InputExists() const {
    return _inputDirection.x * _inputDirection.x + _inputDirection.y * _inputDirection.y >= ZeroBound;
}

void InputModel::Update() {
    if (!_pollEngineJoystick) return;
    const glm::vec2 joystick = Engine::Input::GetJoystick();
    _joystickEngaged = joystick.x != 0.0f || joystick.y != 0.0f;
    ProcessInputDirection(joystick);
}

}  // namespace Tundralis::Gameplay
