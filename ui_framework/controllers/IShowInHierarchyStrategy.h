#pragma once

#include "ui_framework/controllers/ActionOnOthers.h"

namespace Brask::UICore {

class IShowInHierarchyStrategy {
public:
    virtual ~IShowInHierarchyStrategy() = default;
    virtual UICore::ActionOnOthers GetActionOnOthers() const = 0;
    // The root survives a release of the others.
    virtual bool GetPreserveCurrentRoot() const = 0;
    // The current top window plays its hide transition first.
    virtual bool GetPlayPreviousEntityHideTransition() const = 0;
};

}  // namespace Brask::UICore
