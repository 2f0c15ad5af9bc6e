#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A story item or quest part.
class StoryItemSettings : public ItemSettings {};

}  // namespace Tundralis
