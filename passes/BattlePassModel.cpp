#include "passes/BattlePassModel.h"

#include <algorithm>
#include <utility>

#include "framework/save/DataGroupKey.h"
#include "framework/save/SimpleDataKey.h"
#include "passes/BattlePassesLocalSettings.h"

namespace Tundralis {

BattlePassModel::BattlePassModel(PassCollaborators collaborators, const BattlePassesLocalSettings* local,
                                 std::function<void()> showWindow)
    : PassModelBase(std::move(collaborators), ItemId::BattlePassToken, ClaimSource, EndSource,
                    Brask::DataGroupKey::BattlePassModel, Brask::SimpleDataKey::CurrentBattlePass,
                    Brask::SimpleDataKey::BattlePassesCompleted),
      _local(local),
      _showWindow(std::move(showWindow)) {}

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

void BattlePassModel::ShowBattlePassWindow() {
    if (_showWindow) _showWindow();
}

void BattlePassModel::OnPassEnded(const BattlePass& pass) {
    auto& completed = Data().Completed();
    if (std::find(completed.begin(), completed.end(), pass.Id) == completed.end()) completed.push_back(pass.Id);
}

}  // namespace Tundralis
