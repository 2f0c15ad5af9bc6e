#pragma once

namespace Tundralis::Gameplay {

// The game shaders' colour-blend properties, resolved once per process.
struct ShaderEffectProperties {
    static int ColorInterpolation();    // "_Color_Interpolation"
    static int ColorToInterpolate();    // "_Color_To_Interpolate"
    static int UseColorInterpolation(); // "_UseColorInterpolation"
};

}  // namespace Tundralis::Gameplay
