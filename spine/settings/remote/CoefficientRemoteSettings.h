#pragma once

#include "spine/settings/remote/Coefficients.h"

namespace Tundralis {

// The economy coefficients, parsed from "coefficients" once, when the section
// is built; a text that does not parse gives the built-in coefficients.
class CoefficientRemoteSettings {
public:
    CoefficientRemoteSettings();

    const Tundralis::Coefficients& Coefficients() const { return _coefficients; }

private:
    Tundralis::Coefficients _coefficients;
};

}  // namespace Tundralis
