/*
 * Reads the item id and the amount, passing the current values along as fallbacks for the two
 * fields.
 */
#include "expeditions/goals/SimpleExpeditionReward.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SimpleExpeditionReward::ReadFields(const Engine::FieldReader& fields) {
    _rewardId = EnumField::Read(fields, "_rewardId", _rewardId);
    _rewardValue = fields.Int("_rewardValue", _rewardValue);
}

}  // namespace Tundralis::Gameplay
