#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "hud/gameplay/IBattlePassViewModelSource.h"
#include "hud/inventory/IBattlePassSkinSets.h"
#include "passes/BattlePass.h"
#include "passes/PassModelBase.h"

namespace Tundralis {

class BattlePassesLocalSettings;
class IStorePurchases;

// The battle pass: the timed track of the battle pass tokens. It remembers
// every pass that ended, whose skin sets then stay listed.
class BattlePassModel final : public PassModelBase, public IBattlePassSkinSets, public UI::IBattlePassViewModelSource {
public:
    static constexpr const char* ClaimSource = "BattlePassStage";
    static constexpr const char* EndSource = "BattlePassEnded";

    // The local list gives the order of the passes and their numbers; the
    // window opener shows the battle pass window (null: nothing opens).
    BattlePassModel(PassCollaborators collaborators, const BattlePassesLocalSettings* local,
                    std::function<void()> showWindow = {});

    // The paid-tier check over the store: the first battle pass's tiers open
    // with "tundralis.battlepass1", the second's with "tundralis.battlepass2";
    // later passes have no product. None without a store.
    static std::function<bool(const std::string& passId, int tier)> PaidTiersFromStore(
        const IStorePurchases* store, const BattlePassesLocalSettings* local);
    // The product of the battle pass of that local number (from 1); None past the second.
    static StoreProductName PaidTierProductOf(int number);
    StoreProductName PaidTierProduct() const override { return PaidTierProductOf(CurrentNumber()); }

    // The running battle pass, or none before the first one.
    const std::optional<BattlePass>& CurrentBattlePass() const { return CurrentPass(); }
    bool CheckWasBattlePassCompleted(const std::string& guid) const override;

    std::string CurrentBattlePassGuid() const override;
    int GetNumber(const std::string& guid) const override;
    int CurrentNumber() const override { return CurrentBattlePass() ? GetNumber(CurrentBattlePass()->Id) : 0; }
    void ShowBattlePassWindow() override;

    std::shared_ptr<UI::IBattlePassViewModel> CreateBattlePassViewModel(IModelsHolder& models) override;
    std::shared_ptr<UI::IBattlePassesCompactViewModel> CreateBattlePassesCompactViewModel(
        std::shared_ptr<UI::IBattlePassViewModel> battlePass, std::shared_ptr<UI::IBattlePassViewModel> scavengePass) override;

protected:
    void OnPassEnded(const BattlePass& pass) override;

private:
    const BattlePassesLocalSettings* _local;
};

}  // namespace Tundralis
