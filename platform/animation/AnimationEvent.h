#pragma once

#include <string>

#include "platform/animation/AnimatorClipInfo.h"
#include "platform/animation/AnimatorStateInfo.h"

namespace Engine {

class Object;

// A named call a clip makes when its play time crosses `time` (seconds). The
// receiving method takes nothing, one of the three values (or an object), or
// the whole event: then it also reads the clip that raised it and the state
// playing that clip, filled in as the animator fires it.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
    Object* objectReferenceParameter = nullptr;

    AnimatorClipInfo animatorClipInfo;
    AnimatorStateInfo animatorStateInfo;  // empty when fired by hand
};

}  // namespace Engine
