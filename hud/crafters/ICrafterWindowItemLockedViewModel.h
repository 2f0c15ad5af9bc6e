#pragma once

#include <string>

namespace Tundralis::UI {

// A product row that is not available yet: why, and the product's icon.
class ICrafterWindowItemLockedViewModel {
public:
    virtual ~ICrafterWindowItemLockedViewModel() = default;
    virtual const std::string& LockReasonText() const = 0;
    virtual const std::string& ItemSprite() const = 0;
};

}  // namespace Tundralis::UI
