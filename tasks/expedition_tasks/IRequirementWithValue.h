#pragma once

#include <cstdint>

namespace Tundralis::Gameplay::Expeditions {

// The key and the value of a keyed requirement (RequirementWithValue
// implements it); the resource and the upgradable-item kinds share the item key.
template <typename Key>
class IRequirementWithValue {
public:
    virtual ~IRequirementWithValue() = default;
    virtual Key RequirementKey() const = 0;
    virtual std::int32_t Value() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
