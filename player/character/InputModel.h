#pragma once

#include <glm/glm.hpp>

#include "spine/connection/IInputModel.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// The joystick's direction as the HUD reports it.
//
// Until the HUD's gameplay window exists, a model made with
// `pollEngineJoystick` feeds itself each frame from the engine's joystick
// (Engine::Input, set by the host's scripted input): that poll stands in for
// the window's per-frame ProcessInputDirection and is to be switched off when
// the window lands.
class InputModel : public ModelBase, public IInputModel, public IUpdateListener {
public:
    // Squared lengths below this count as no input.
    static constexpr float ZeroBound = 9.9999994e-11f;

    explicit InputModel(bool pollEngineJoystick = false) : _pollEngineJoystick(pollEngineJoystick) {}

    bool JoystickEngaged() const { return _joystickEngaged; }
    void SetJoystickEngaged(bool engaged) { _joystickEngaged = engaged; }
    glm::vec2 InputDirection() const { return _inputDirection; }
    bool InputExists() const override;
    void ProcessInputDirection(glm::vec2 joystickDirection) { _inputDirection = joystickDirection; }

    void Update() override;
    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

private:
    bool _pollEngineJoystick;
    bool _joystickEngaged = false;
    glm::vec2 _inputDirection{0.0f};
};

}  // namespace Tundralis::Gameplay
