#pragma once

namespace Tundralis {

// The analytics model's row (16) of the gameplay states.
void RegisterAnalyticsRows();

}  // namespace Tundralis
