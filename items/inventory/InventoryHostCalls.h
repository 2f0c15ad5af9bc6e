#pragma once

namespace Tundralis {

// The inventory's operations for the host's scripted input:
// {"type": "call", "name": "AddItem", "args": {"item": "Wood", "amount": 5}}
// adds (or with a negative amount removes) items with the source "HostCall".
void RegisterInventoryHostCalls();

}  // namespace Tundralis
