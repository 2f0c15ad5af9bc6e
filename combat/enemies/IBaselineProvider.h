#pragma once

#include <string>

namespace Tundralis::Gameplay::Enemies {

// A component that carries authored baseline data as JSON text (empty when it has none).
class IBaselineProvider {
public:
    virtual ~IBaselineProvider() = default;
    virtual const std::string& JsonBaselineData() const = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
