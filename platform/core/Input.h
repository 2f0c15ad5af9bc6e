#pragma once

#include <glm/glm.hpp>

namespace Engine {

// Input the headless host feeds in: the on-screen joystick vector.
class Input {
public:
    static glm::vec2 GetJoystick() { return _joystick; }
    static void SetJoystick(glm::vec2 value) { _joystick = value; }
    static void Reset() { _joystick = glm::vec2(0.0f); }

private:
    static inline glm::vec2 _joystick{0.0f};
};

// A component that reacts to a tap on its object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

}  // namespace Engine
