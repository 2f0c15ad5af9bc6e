#pragma once

namespace Brask::UICore {

class IHideInHierarchyStrategy {
public:
    virtual ~IHideInHierarchyStrategy() = default;
    // Every window left on the stack comes back, not only the one below.
    virtual bool GetShowOthers() const = 0;
    virtual bool GetPlayShowTransitionForPreviousEntity() const = 0;
};

}  // namespace Brask::UICore
