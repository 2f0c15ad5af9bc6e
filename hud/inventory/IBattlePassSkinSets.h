#pragma once

#include <string>

namespace Tundralis {

// What the inventory's skins tab asks of the battle passes: the running
// pass, which passes were completed, a pass's number in the local list, and
// the pass window a locked skin opens. The battle pass model implements it;
// without one no set is listed.
class IBattlePassSkinSets {
public:
    virtual ~IBattlePassSkinSets() = default;
    // Empty when no pass runs.
    virtual std::string CurrentBattlePassGuid() const = 0;
    virtual bool CheckWasBattlePassCompleted(const std::string& guid) const = 0;
    // The pass's ordinal number in the local battle pass list.
    virtual int GetNumber(const std::string& guid) const = 0;
    virtual void ShowBattlePassWindow() = 0;
};

}  // namespace Tundralis
