#pragma once

#include <cstdint>

#include "items/Item.h"
#include "items/catalogue/TokenSettings.h"

namespace Tundralis {

// A counted token of a pass or of the daily missions.
class Token : public Item {
public:
    Token(const TokenSettings& settings, std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew), _tokenSettings(settings) {}

    const TokenSettings& GetTokenSettings() const { return _tokenSettings; }

private:
    const TokenSettings& _tokenSettings;
};

}  // namespace Tundralis
