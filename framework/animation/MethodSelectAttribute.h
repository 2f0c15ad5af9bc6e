#pragma once

#include <string>

namespace Brask {

// Authoring marker: the method picker lists the methods of the type held in ComponentTypeFieldName.
struct MethodSelectAttribute {
    std::string ComponentTypeFieldName;
    bool AllowNonPublic = false;
};

}  // namespace Brask
