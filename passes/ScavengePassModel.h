#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/gameplay/IScavengePassViewModelSource.h"
#include "passes/BattlePass.h"
#include "passes/PassModelBase.h"
#include "sdk/analytics/IScavengePassEvents.h"

namespace Tundralis {

class IStorePurchases;
class ScavengePassLocalSettings;

// The scavenge pass: the timed track of the scavenge pass tokens. Its main
// reward is a snowbike skin: a claimed stage that grants the snowmobile token
// gives the running pass's skin in its place and raises RewardClaimed.
class ScavengePassModel final : public PassModelBase, public IScavengePassEvents, public UI::IScavengePassViewModelSource {
public:
    static constexpr const char* ClaimSource = "ScavengePassStage";
    static constexpr const char* EndSource = "ScavengePassEnded";

    ScavengePassModel(PassCollaborators collaborators, const ScavengePassLocalSettings* local);

    // The paid-tier check over the store: "tundralis.scavengepass" opens the
    // paid tiers of every scavenge pass. None without a store.
    static std::function<bool(const std::string& passId, int tier)> PaidTiersFromStore(const IStorePurchases* store);

    StoreProductName PaidTierProduct() const override {
        return CurrentPass() ? StoreProductName::ScavengePass : StoreProductName::None;
    }

    const std::optional<BattlePass>& CurrentScavengePass() const { return CurrentPass(); }
    // The running pass's number in the local list, from 1; 0 without one.
    int CurrentNumber() const override;

    Engine::Event<ItemId> RewardClaimedEvent;
    Engine::Event<ItemId>& RewardClaimed() override { return RewardClaimedEvent; }

    std::shared_ptr<UI::IBattlePassViewModel> CreateScavengePassViewModel(IModelsHolder& models) override;

protected:
    void OnStageRewardsApplied(const std::vector<ItemTypeAmountPair>& items) override;

private:
    const ScavengePassLocalSettings* _local;
};

}  // namespace Tundralis
