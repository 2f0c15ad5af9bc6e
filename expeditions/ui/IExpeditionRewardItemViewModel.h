#pragma once

#include <string>

namespace Tundralis::Gameplay {

// One reward of the navigation window: its icon and background.
class IExpeditionRewardItemViewModel {
public:
    virtual ~IExpeditionRewardItemViewModel() = default;
    virtual const std::string& RewardIcon() const = 0;
    virtual const std::string& BgIcon() const = 0;
};

}  // namespace Tundralis::Gameplay
