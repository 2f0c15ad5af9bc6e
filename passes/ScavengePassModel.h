#pragma once

#include <optional>
#include <string>
#include <vector>

#include "passes/BattlePass.h"
#include "passes/IScavengePassEvents.h"
#include "passes/PassModelBase.h"

namespace Tundralis {

class ScavengePassLocalSettings;

// The scavenge pass: the timed track of the scavenge pass tokens. Its main
// reward is a snowbike skin: a claimed stage that grants the snowmobile token
// gives the running pass's skin in its place and raises RewardClaimed.
class ScavengePassModel final : public PassModelBase, public IScavengePassEvents {
public:
    static constexpr const char* ClaimSource = "ScavengePassStage";
    static constexpr const char* EndSource = "ScavengePassEnded";

    ScavengePassModel(PassCollaborators collaborators, const ScavengePassLocalSettings* local);

    const std::optional<BattlePass>& CurrentScavengePass() const { return CurrentPass(); }
    // The running pass's number in the local list, from 1; 0 without one.
    int CurrentNumber() const;

    Engine::Event<ItemId> RewardClaimedEvent;
    Engine::Event<ItemId>& RewardClaimed() override { return RewardClaimedEvent; }

protected:
    void OnStageRewardsApplied(const std::vector<ItemTypeAmountPair>& items) override;

private:
    const ScavengePassLocalSettings* _local;
};

}  // namespace Tundralis
