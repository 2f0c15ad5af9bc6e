#pragma once

namespace Tundralis::UI {

// A HUD view told when the player takes the movement joystick (the resource
// bar and the crafting strip make way for the walk).
class IJoystickInputListener {
public:
    virtual ~IJoystickInputListener() = default;
    virtual void OnJoystickInput() = 0;
};

}  // namespace Tundralis::UI
