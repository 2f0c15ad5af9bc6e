#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tundralis {

// A running pass (battle or scavenge): which one of the local list, when it
// started and ends (UTC Unix seconds), and the stages claimed so far.
struct BattlePass {
    struct ClaimedStage {
        int tier = 0;
        int stage = 0;
        friend bool operator==(const ClaimedStage&, const ClaimedStage&) = default;
    };

    std::string Id;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    std::vector<ClaimedStage> ClaimedStages;

    bool IsClaimed(int tier, int stage) const;

    std::string ToJson() const;
    // None for a text that is no such record (logged under the key's name).
    static std::optional<BattlePass> FromJson(const std::string& key, const std::string& text);
};

}  // namespace Tundralis
