#pragma once

#include <glm/glm.hpp>

#include "spine/connection/IInputModel.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// The joystick's direction as the HUD reports it: the HUD window passes its
// floating joystick's direction every frame and sets JoystickEngaged on the
// stick's press and release. Nothing else feeds it.
class InputModel : public ModelBase, public IInputModel {
public:
    // Squared lengths below this count as no input.
    static constexpr float ZeroBound = 9.9999994e-11f;

    bool JoystickEngaged() const { return _joystickEngaged; }
    void SetJoystickEngaged(bool engaged) { _joystickEngaged = engaged; }
    glm::vec2 InputDirection() const { return _inputDirection; }
    bool InputExists() const override;
    void ProcessInputDirection(glm::vec2 joystickDirection) { _inputDirection = joystickDirection; }

    bool IsLoaded() const override { return ModelBase::IsLoaded(); }

private:
    bool _joystickEngaged = false;
    glm::vec2 _inputDirection{0.0f};
};

}  // namespace Tundralis::Gameplay
