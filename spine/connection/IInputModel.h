#pragma once

namespace Tundralis {

// What the tutorial needs of the joystick input model (the player character's
// subsystem implements it).
class IInputModel {
public:
    virtual ~IInputModel() = default;
    // Whether the joystick direction is not zero.
    virtual bool InputExists() const = 0;
};

}  // namespace Tundralis
