#pragma once

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A story item or quest part.
class StoryItemSettings : public ItemSettings {
public:
    ENGINE_CLASS(StoryItemSettings, ItemSettings)
};

}  // namespace Tundralis
