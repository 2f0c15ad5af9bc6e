#pragma once

#include "platform/core/Color.h"

namespace Tundralis::Gameplay {

// The component that flashes an object's materials with a colour (ShaderFlash).
class IShaderFlash {
public:
    virtual ~IShaderFlash() = default;
    virtual void Flash(Engine::Color color) = 0;
};

}  // namespace Tundralis::Gameplay
