#pragma once

namespace Tundralis {

// The host's "call" operations on the current gameplay state's craft model:
// StartCraft {workshop, item, count}, ClaimCraftResult {workshop}, StopCraft {workshop}.
void RegisterCraftHostCalls();

}  // namespace Tundralis
