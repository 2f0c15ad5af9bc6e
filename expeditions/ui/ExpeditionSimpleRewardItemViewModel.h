#pragma once

#include <string>

#include "expeditions/goals/ExpeditionReward.h"
#include "expeditions/goals/SimpleExpeditionReward.h"
#include "expeditions/ui/IExpeditionRewardItemViewModel.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

// A reward of an amount of one item: the item's icon on its default background.
class ExpeditionSimpleRewardItemViewModel final : public IExpeditionRewardItemViewModel {
public:
    ExpeditionSimpleRewardItemViewModel(IModelsHolder* models, const ExpeditionReward* reward);

    const std::string& RewardIcon() const override { return _rewardIcon; }
    const std::string& BgIcon() const override { return _bgIcon; }
    const SimpleExpeditionReward* Reward() const { return _reward; }

private:
    const SimpleExpeditionReward* _reward;
    std::string _rewardIcon;
    std::string _bgIcon;
};

}  // namespace Tundralis::Gameplay
