#pragma once

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A plain resource: wood, metal, food and the like.
class ResourceSettings : public ItemSettings {
public:
    ENGINE_CLASS(ResourceSettings, ItemSettings)
};

}  // namespace Tundralis
