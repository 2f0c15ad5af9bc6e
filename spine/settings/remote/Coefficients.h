#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tundralis {

// The coin and resource coefficients of the economy formulas. Its JSON form
// names the four fields: {"coinCoefficientOne":500,"coinCoefficientTwo":1000,
// "resourceCoefficientOne":25,"resourceCoefficientTwo":2000}.
class Coefficients {
public:
    float CoinCoefficientOne() const { return coinCoefficientOne; }
    float CoinCoefficientTwo() const { return coinCoefficientTwo; }
    float ResourceCoefficientOne() const { return resourceCoefficientOne; }
    float ResourceCoefficientTwo() const { return resourceCoefficientTwo; }

    float coinCoefficientOne = 500.0f;
    float coinCoefficientTwo = 1000.0f;
    float resourceCoefficientOne = 25.0f;
    float resourceCoefficientTwo = 2000.0f;
};

// Members are matched by name without regard to letter case; a missing member
// keeps the value of a new Coefficients. Throws on anything but an object.
void ReadJson(const nlohmann::json& json, Coefficients& value);

}  // namespace Tundralis
