/*
 * Each function looks its name up on the first call and keeps the id in a local static, so later
 * calls cost no lookup and return the same number.
 */
#include "world/effects/ShaderEffectProperties.h"

#include "platform/render/Shader.h"

namespace Tundralis::Gameplay {

int ShaderEffectProperties::ColorInterpolation() {
    static const int id = Engine::Shader::PropertyToID("_Color_Interpolation");
    return id;
}

int ShaderEffectProperties::ColorToInterpolate() {
    static const int id = Engine::Shader::PropertyToID("_Color_To_Interpolate");
    return id;
}

int ShaderEffectProperties::UseColorInterpolation() {
    static const int id = Engine::Shader::PropertyToID("_UseColorInterpolation");
    return id;
}

}  // namespace Tundralis::Gameplay
