#pragma once

namespace Brask::UICore {

class IFlatShowStrategy {
public:
    virtual ~IFlatShowStrategy() = default;
    // Stretched over the layer's holder; otherwise the caller places it.
    virtual bool GetFullScreen() const = 0;
};

}  // namespace Brask::UICore
