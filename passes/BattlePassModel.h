#pragma once

#include <functional>
#include <optional>
#include <string>

#include "passes/BattlePass.h"
#include "passes/IBattlePassSkinSets.h"
#include "passes/PassModelBase.h"

namespace Tundralis {

class BattlePassesLocalSettings;

// The battle pass: the timed track of the battle pass tokens. It remembers
// every pass that ended, whose skin sets then stay listed.
class BattlePassModel final : public PassModelBase, public IBattlePassSkinSets {
public:
    static constexpr const char* ClaimSource = "BattlePassStage";
    static constexpr const char* EndSource = "BattlePassEnded";

    // The local list gives the order of the passes and their numbers; the
    // window opener shows the battle pass window (null: nothing opens).
    BattlePassModel(PassCollaborators collaborators, const BattlePassesLocalSettings* local,
                    std::function<void()> showWindow = {});

    // The running battle pass, or none before the first one.
    const std::optional<BattlePass>& CurrentBattlePass() const { return CurrentPass(); }
    bool CheckWasBattlePassCompleted(const std::string& guid) const override;

    std::string CurrentBattlePassGuid() const override;
    int GetNumber(const std::string& guid) const override;
    void ShowBattlePassWindow() override;
    void SetWindowOpener(std::function<void()> showWindow) { _showWindow = std::move(showWindow); }

protected:
    void OnPassEnded(const BattlePass& pass) override;

private:
    const BattlePassesLocalSettings* _local;
    std::function<void()> _showWindow;
};

}  // namespace Tundralis
