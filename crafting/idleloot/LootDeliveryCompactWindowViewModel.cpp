/*
 * Feeds the compact badge of one delivery source. The contact's picture is looked up once, while
 * the completion ratio is read from the model on each seconds tick and spread over three reactive
 * properties. The tick's callback holds a bare pointer to this object, so the subscription is
 * dropped in Dispose, which the destructor also calls.
 */
#include "crafting/idleloot/LootDeliveryCompactWindowViewModel.h"

#include <utility>

#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

LootDeliveryCompactWindowViewModel::LootDeliveryCompactWindowViewModel(const ILootDeliveryContacts* contacts,
                                                                       LootDeliveryGeneratorModel& deliveries,
                                                                       TimeModel* time, SerializableGuid source)
    : _deliveries(deliveries), _source(std::move(source)) {
    if (const LootDeliveryContactSettings* contact = contacts != nullptr ? contacts->Get(_source) : nullptr)
        _icon = contact->CharPicture();
    if (time != nullptr) _secondsTick = Engine::Subscription(time->SecondsTick, [this](int) { UpdateProgress(); });
    // Fills the properties right away, so the badge does not show the initial zero until the next
    // tick.
    UpdateProgress();
}

LootDeliveryCompactWindowViewModel::~LootDeliveryCompactWindowViewModel() { Dispose(); }

void LootDeliveryCompactWindowViewModel::UpdateProgress() {
    const float ratio = static_cast<float>(_deliveries.GetRatioCompleted(_source));
    _progress.SetValue(ratio);
    _isInProgressStateVisible.SetValue(ratio > 0.0f && ratio < 1.0f);
    _isCompletedStateVisible.SetValue(ratio >= 1.0f);
}

}  // namespace Tundralis
