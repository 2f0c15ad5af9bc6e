#pragma once

#include "items/catalogue/ResourceSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A cloth resource.
class ClothSettings : public ResourceSettings {
public:
    ENGINE_CLASS(ClothSettings, ResourceSettings)
};

}  // namespace Tundralis
