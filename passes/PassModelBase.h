#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "composition/session/IGameplaySessionRegistrant.h"
#include "crafting/StoreProductName.h"
#include "crafting/idleloot/StoreProductCategory.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "items/rewards/Reward.h"
#include "passes/BattlePass.h"
#include "passes/PassModelData.h"
#include "passes/PassRewardsGrant.h"
#include "passes/PassStoryGate.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class BattlePassSettings;
class IGameplaySessionTasks;
class IResourcesPool;
class InventoryModel;
class TimeModel;

// What a pass model runs on. The inventory, the clock and the remote table
// are required; without them no pass ever runs.
struct PassCollaborators {
    InventoryModel* inventory = nullptr;
    TimeModel* time = nullptr;
    const BattlePassSettings* settings = nullptr;
    // The passes' GUIDs in the order they run (the local list).
    std::vector<std::string> passIds;
    // The story task from which the first pass runs (read at each check).
    std::function<const std::string&()> gateTask;
    // The items, the catalogue and the scene the stage rewards are built with.
    Reward::Context rewardContext;
    std::shared_ptr<const IResourcesPool> resourcesPool;
    // Whether the paid tiers (1 and up) of the pass are bought; without it only the free tier is claimable.
    std::function<bool(const std::string& passId, int tier)> isPaidTierBought;
    // Raised after each completed store purchase with its category; none: a purchase shows only on the next read.
    Engine::Event<StoreProductCategory>* purchaseCompleted = nullptr;
};

// A timed reward track: the passes of the local list run one after another
// for the remote duration each, from the moment the story reaches the gate
// task. Progress is the token amount in the inventory; a stage is reached
// once the tokens cover its requirement and those before it, and each stage
// of each tier is claimed once. When a pass's time ends the next one starts
// where it ended (several at once after a long absence), and the tokens of
// the ended pass are taken away.
class PassModelBase : public ModelBase, public IGameplaySessionRegistrant, public Brask::IDisposable {
public:
    ~PassModelBase() override;

    // A pass started or ended.
    Engine::Event<> PassChanged;
    // (tier, stage) after its rewards were granted.
    Engine::Event<int, int> StageClaimed;
    // A pass's paid tiers were bought: more stages may be claimable.
    Engine::Event<> PaidTierBought;

    const std::optional<BattlePass>& CurrentPass() const { return _data.Current(); }
    const BattlePassSettings* Settings() const { return _c.settings; }
    ItemId TokenItem() const { return _tokenItem; }
    int Tokens() const;
    int ReachedStages() const;
    // The running pass's number in the local list, from 1; 0 without one.
    virtual int CurrentNumber() const { return 0; }
    // Seconds until the running pass ends; 0 without one.
    std::int64_t SecondsLeft() const;

    // Reached, not claimed yet, the tier open to the player and the stage in the table.
    bool CanClaimStage(int tier, int stage) const;
    // A reached stage of any open tier is not claimed yet.
    bool HasClaimableStage() const;
    // The running pass's paid tiers are bought.
    bool IsPaidTierBought() const;
    // The store product that opens the running pass's paid tiers; None without a pass or a product.
    virtual StoreProductName PaidTierProduct() const { return StoreProductName::None; }
    // Grants the stage's rewards; false (nothing granted) when it cannot be claimed.
    bool TryClaimStage(int tier, int stage);

    void RegisterGameplaySessionModel(GameplaySessionModel* session) override;
    void UnregisterGameplaySessionModel(GameplaySessionModel* session) override;
    // The same over the session's story interface.
    void RegisterSessionTasks(IGameplaySessionTasks* session);
    void UnregisterSessionTasks(IGameplaySessionTasks* session);

    // Ends passes whose time is over and starts the first once the gate is reached.
    void Refresh();

    // Shows the pass's window (none set: nothing opens).
    void ShowWindow();
    void SetWindowOpener(std::function<void()> showWindow) { _showWindow = std::move(showWindow); }
    // Shows the rewards a claim granted (called with them while they exist); none: nothing shown.
    using RewardsPresenter = PassRewardsGrant::Presenter;
    void SetRewardsPresenter(RewardsPresenter presenter) { _rewardsPresenter = std::move(presenter); }

    ModelDataBase& SaveableData() override { return _data; }
    void Dispose() override;

protected:
    PassModelBase(PassCollaborators collaborators, ItemId tokenItem, std::string claimSource, std::string endSource,
                  Brask::DataGroupKey group, Brask::SimpleDataKey currentKey,
                  std::optional<Brask::SimpleDataKey> completedKey = std::nullopt);

    void OnDataLoaded() override;
    // A pass's time ended (before the next one starts).
    virtual void OnPassEnded(const BattlePass& /*pass*/) {}
    // The items a claimed stage granted.
    virtual void OnStageRewardsApplied(const std::vector<ItemTypeAmountPair>& /*items*/) {}

    const PassCollaborators& Collaborators() const { return _c; }
    PassModelData& Data() { return _data; }
    const PassModelData& Data() const { return _data; }
    const std::string& ClaimSource() const { return _claimSource; }

private:
    void StartPass(size_t index, std::int64_t startTime);
    void EndPasses(std::int64_t now);

    PassCollaborators _c;
    ItemId _tokenItem;
    std::string _claimSource;
    std::string _endSource;
    PassModelData _data;
    std::function<void()> _showWindow;
    RewardsPresenter _rewardsPresenter;
    PassStoryGate _storyGate;
    Engine::Subscription _tickSubscription;
    Engine::Subscription _purchaseSubscription;
    bool _isDisposed = false;
    bool _isDataLoaded = false;
};

}  // namespace Tundralis
