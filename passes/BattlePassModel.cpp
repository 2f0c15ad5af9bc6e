/*
 * Ties the timed pass track of its base to the local pass list, the store and the views. The base
 * holds the running pass and the saved data; here the pass's id is turned into a local number, and
 * the number into the store product that opens paid tiers. Passes that end are added to the saved
 * completed list, which the completion check searches. Number 0 stands for no known place in the
 * list and leads to no product.
 */
#include "passes/BattlePassModel.h"

#include <algorithm>
#include <utility>

#include "crafting/idleloot/IStorePurchases.h"
#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/ui/BattlePassesCompactViewModel.h"
#include "passes/ui/BattlePassViewModel.h"

namespace Tundralis {

BattlePassModel::BattlePassModel(PassCollaborators collaborators, const BattlePassesLocalSettings* local,
                                 std::function<void()> showWindow)
    : PassModelBase(std::move(collaborators), ItemId::BattlePassToken, ClaimSource, EndSource,
                    Brask::DataGroupKey::BattlePassModel, Brask::SimpleDataKey::CurrentBattlePass,
                    Brask::SimpleDataKey::BattlePassesCompleted),
      _local(local) {
    SetWindowOpener(std::move(showWindow));
}

// The returned check keeps both raw pointers, so store and list must outlive it. It asks the store
// at each call, so a later purchase counts without a new check. The tier is ignored: the answer is
// the same for every tier of a pass. Without a store the function is empty, and calling it would
// throw, so test it first.
std::function<bool(const std::string&, int)> BattlePassModel::PaidTiersFromStore(const IStorePurchases* store,
                                                                             const BattlePassesLocalSettings* local) {
    if (store == nullptr) return {};
    return [store, local](const std::string& passId, int) {
        const StoreProductName product = PaidTierProductOf(local != nullptr ? local->GetNumber(passId) : 0);
        return product != StoreProductName::None && store->WasNonConsumablePurchased(product);
    };
}

StoreProductName BattlePassModel::PaidTierProductOf(int number) {
    switch (number) {
        case 1: return StoreProductName::BattlePass1;
        case 2: return StoreProductName::BattlePass2;
        default: return StoreProductName::None;
    }
}

bool BattlePassModel::CheckWasBattlePassCompleted(const std::string& guid) const {
    if (guid.empty()) return false;
    const auto& completed = Data().Completed();
    return std::find(completed.begin(), completed.end(), guid) != completed.end();
}

std::string BattlePassModel::CurrentBattlePassGuid() const {
    return CurrentBattlePass() ? CurrentBattlePass()->Id : std::string();
}

int BattlePassModel::GetNumber(const std::string& guid) const {
    return _local != nullptr ? _local->GetNumber(guid) : 0;
}

void BattlePassModel::ShowBattlePassWindow() { ShowWindow(); }

std::shared_ptr<UI::IBattlePassViewModel> BattlePassModel::CreateBattlePassViewModel(IModelsHolder&) {
    // The button runs on the pass's own clock and inventory, which every state shares.
    if (Collaborators().time == nullptr) return nullptr;
    return std::make_shared<UI::BattlePassViewModel>(*this, Collaborators().time, Collaborators().inventory);
}

std::shared_ptr<UI::IBattlePassesCompactViewModel> BattlePassModel::CreateBattlePassesCompactViewModel(
    std::shared_ptr<UI::IBattlePassViewModel> battlePass, std::shared_ptr<UI::IBattlePassViewModel> scavengePass) {
    return std::make_shared<UI::BattlePassesCompactViewModel>(std::move(battlePass), std::move(scavengePass));
}

// Adds the id only once, so a pass reported as ended twice stays a single entry.
void BattlePassModel::OnPassEnded(const BattlePass& pass) {
    auto& completed = Data().Completed();
    if (std::find(completed.begin(), completed.end(), pass.Id) == completed.end()) completed.push_back(pass.Id);
}

}  // namespace Tundralis
