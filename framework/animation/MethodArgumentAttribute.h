#pragma once

#include <string>

namespace Brask {

// Authoring marker: the argument editor shows the value field the method in MethodFieldName takes.
struct MethodArgumentAttribute {
    std::string ComponentTypeFieldName;
    std::string MethodFieldName;
    bool AllowNonPublic = false;
};

}  // namespace Brask
