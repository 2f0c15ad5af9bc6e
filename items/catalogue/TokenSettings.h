#pragma once

#include "items/catalogue/ItemSettings.h"

namespace Tundralis {

// A pass or missions token.
class TokenSettings : public ItemSettings {};

}  // namespace Tundralis
