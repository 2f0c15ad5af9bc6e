#pragma once

#include <cstdint>

namespace Tundralis::UI {

// Where the rewards window sends resources and currencies: the HUD's bar
// (Default) or, like every other item, the opener's sliding inventory.
enum class DestinationSelectionStrategy : std::int32_t { Default = 0, BackpackOnly = 1 };

}  // namespace Tundralis::UI
