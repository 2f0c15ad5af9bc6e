#pragma once

#include <string>

namespace Engine {

class Object;

// A named call a clip makes when its play time crosses `time` (seconds). The
// receiving method takes nothing or one of the three values (or an object).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Object* objectReferenceParameter = nullptr;
};

}  // namespace Engine
