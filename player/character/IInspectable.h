#pragma once

namespace Tundralis::Gameplay {

// An object the player can inspect; false once it has been inspected for good.
class IInspectable {
public:
    virtual ~IInspectable() = default;
    virtual bool CanBeInspected() const = 0;
};

}  // namespace Tundralis::Gameplay
