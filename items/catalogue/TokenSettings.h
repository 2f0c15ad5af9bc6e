#pragma once

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A pass or missions token.
class TokenSettings : public ItemSettings {
public:
    ENGINE_CLASS(TokenSettings, ItemSettings)
};

}  // namespace Tundralis
