#pragma once

namespace Tundralis {

// The host's calls into the passes and the daily missions, whose windows are
// not all built yet: ClaimDailyMission (`type`: a mission kind such as
// "breakObjects"), ClaimDailyMilestone (`index`), ClaimPassStage (`pass`:
// "BattlePass" or "ScavengePass", `tier`, `stage`) and ShowBattlePassWindow.
void RegisterPassesHostCalls();

}  // namespace Tundralis
