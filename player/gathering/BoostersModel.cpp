/*
 * Keeps each booster's active flag in step with its saved time left and its purchase. The
 * constructor seeds the states and subscribes to the seconds tick and to store purchases. From
 * then on ActivateBooster, OnSecondsTick and OnPurchaseCompleted leave it to UpdateBoosterState to
 * recompute the flag, start the cooldown and raise the event. The time left lives in _data, while
 * the flags and cooldowns live in _boosterStates.
 */
#include "player/gathering/BoostersModel.h"

#include <algorithm>

#include "crafting/idleloot/IStorePurchases.h"
#include "spine/settings/remote/BoostersRemoteSettings.h"
#include "spine/time/TimeModel.h"

namespace Tundralis::Gameplay {

BoostersModel::BoostersModel(Collaborators collaborators) : _collaborators(std::move(collaborators)) {
    for (BoosterType type : BoostersModelData::AvailableBoosters) {
        BoosterState state;
        // Written without an event, as nobody can have subscribed yet. Time left that is loaded
        // into _data later is taken up on the next tick.
        state.IsActive = IsBoosterPurchased(type) || _data.TimeLeft(type) > 0.0f;
        _boosterStates[type] = state;
    }
    if (_collaborators.time != nullptr)
        _secondsTick = Engine::Subscription(_collaborators.time->SecondsTick, [this](int) { OnSecondsTick(); });
    if (_collaborators.store != nullptr)
        _purchaseCompleted = Engine::Subscription(_collaborators.store->PurchaseCompleted(),
                                                  [this](StoreProductCategory category) {
                                                      OnPurchaseCompleted(category);
                                                  });
}

BoostersModel::~BoostersModel() = default;

void BoostersModel::Dispose() {
    // The callbacks capture this, so they must be cut off before the model goes.
    _secondsTick.Reset();
    _purchaseCompleted.Reset();
}

bool BoostersModel::IsBoosterActive(BoosterType type) const {
    auto found = _boosterStates.find(type);
    return found != _boosterStates.end() && found->second.IsActive;
}

float BoostersModel::ToolDamageMultiplier() const {
    if (!IsBoosterActive(BoosterType::GatheringTool)) return 1.0f;
    return _collaborators.remote != nullptr ? _collaborators.remote->ToolBoosterMultiplier()
                                            : DefaultToolBoosterMultiplier;
}

bool BoostersModel::IsBoosterPurchased(BoosterType type) const {
    if (type != BoosterType::GatheringTool || _collaborators.store == nullptr) return false;
    return _collaborators.store->WasNonConsumablePurchased(StoreProductName::ToolDamageBooster);
}

int BoostersModel::GetBoosterDuration(BoosterType type) const {
    if (type != BoosterType::GatheringTool) return 0;
    return _collaborators.remote != nullptr ? _collaborators.remote->ToolBoosterDuration() : DefaultToolBoosterDuration;
}

int BoostersModel::GetBoosterCooldown(BoosterType type) const {
    if (type != BoosterType::GatheringTool) return 0;
    return _collaborators.remote != nullptr ? _collaborators.remote->ToolBoosterCooldown() : DefaultToolBoosterCooldown;
}

bool BoostersModel::CanActivateBooster(BoosterType type) const {
    auto found = _boosterStates.find(type);
    if (found == _boosterStates.end()) return false;
    // A cooldown that ends exactly now no longer blocks.
    return !found->second.IsActive && !(found->second.CooldownEndTime > Now());
}

void BoostersModel::ActivateBooster(BoosterType type) {
    _data.SetActivatedCount(type, _data.ActivatedCount(type) + 1);
    // Set before the update below, which derives the active flag from it; a type with duration 0
    // therefore does not turn on this way.
    _data.SetTimeLeft(type, static_cast<float>(GetBoosterDuration(type)));
    UpdateBoosterState(type);
}

void BoostersModel::UpdateBoosterState(BoosterType type) {
    BoosterState& state = _boosterStates[type];
    const bool wasActive = state.IsActive;
    state.IsActive = IsBoosterPurchased(type) || _data.TimeLeft(type) > 0.0f;
    // Without a change there is no event and no new cooldown; otherwise each tick of an inactive
    // booster would push the cooldown further.
    if (state.IsActive == wasActive) return;
    // Turned off at clock 100 with a cooldown of 3, the booster can be activated again from 103.
    if (!state.IsActive) state.CooldownEndTime = Now() + static_cast<float>(GetBoosterCooldown(type));
    BoosterStateChange.Raise(type, state.IsActive);
}

void BoostersModel::OnSecondsTick() {
    const bool inFocus = !_collaborators.isInFocus || _collaborators.isInFocus();
    for (BoosterType type : BoostersModelData::AvailableBoosters) {
        if (IsBoosterPurchased(type)) continue;
        const float left = _data.TimeLeft(type);
        // Stops at 0: 0.5 seconds left become 0, not -0.5. Without focus the time stands still.
        if (inFocus && left > 0.0f) _data.SetTimeLeft(type, std::max(left - 1.0f, 0.0f));
        UpdateBoosterState(type);
    }
}

void BoostersModel::OnPurchaseCompleted(StoreProductCategory category) {
    if (category != StoreProductCategory::Boosters) return;
    for (BoosterType type : BoostersModelData::AvailableBoosters) UpdateBoosterState(type);
}

}  // namespace Tundralis::Gameplay
