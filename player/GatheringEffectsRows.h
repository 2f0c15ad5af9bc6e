#pragma once

namespace Tundralis {

// The gameplay rows of the tool boosters and the destructibles' effects.
void RegisterGatheringEffectsRows();

}  // namespace Tundralis
