/*
 * Tells real joystick input from none by squared length, avoiding a square root.
 */
#include "player/character/InputModel.h"

namespace Tundralis::Gameplay {

bool InputModel::InputExists() const {
    return _inputDirection.x * _inputDirection.x + _inputDirection.y * _inputDirection.y >= ZeroBound;
}

}  // namespace Tundralis::Gameplay
