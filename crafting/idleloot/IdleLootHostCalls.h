#pragma once

namespace Tundralis {

// "ClaimIdleLoot" {group} (as the claim buttons: flights, then the claim with
// restart) and "StartIdleLoot" {group}, until the idle-loot windows are driven by taps.
void RegisterIdleLootHostCalls();

}  // namespace Tundralis
