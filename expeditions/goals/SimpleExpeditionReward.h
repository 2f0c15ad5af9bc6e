/*
 * Holds an item id and an amount as one reward, set by the two-argument constructor or later by
 * ReadFields, and gives the name of its view model as text.
 */
#pragma once

#include <cstdint>

#include "expeditions/goals/ExpeditionReward.h"
#include "items/ItemId.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// An amount of one item.
class SimpleExpeditionReward : public ExpeditionReward {
public:
    ENGINE_CLASS(SimpleExpeditionReward, ExpeditionReward)
    SimpleExpeditionReward() = default;
    SimpleExpeditionReward(ItemId reward, std::int32_t value) : _rewardId(reward), _rewardValue(value) {}

    ItemId RewardId() const { return _rewardId; }
    std::int32_t RewardValue() const { return _rewardValue; }
    static constexpr const char* ViewModelName = "Tundralis.ExpeditionSimpleRewardItemViewModel";
    const char* TypeOfViewModel() const override { return ViewModelName; }
    void ReadFields(const Engine::FieldReader& fields) override;

private:
    // A default-built reward starts with no item and amount 0, and a first ReadFields passes these
    // on.
    ItemId _rewardId = ItemId::Undefined;
    std::int32_t _rewardValue = 0;
};

}  // namespace Tundralis::Gameplay
