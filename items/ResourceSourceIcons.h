#pragma once

#include <string>

#include "items/ResourceSourceType.h"

namespace Tundralis {

// The icon authored for one place resources are kept in.
struct ResourceSourceIcons {
    Tundralis::ResourceSourceType _resourceSourceType = Tundralis::ResourceSourceType::Undefined;
    std::string _icon;

    Tundralis::ResourceSourceType ResourceSourceType() const { return _resourceSourceType; }
    const std::string& Icon() const { return _icon; }
};

}  // namespace Tundralis
