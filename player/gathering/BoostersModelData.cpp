/*
 * Holds seconds left and activation counts per booster type and moves them to and from the save.
 * The constructor gives each available type zero values and builds its two keys; ProvideUpdates
 * pairs those keys with the current values by index, and OnDataLoaded replaces both values of each
 * type with checked ones.
 */
#include "player/gathering/BoostersModelData.h"

#include <cmath>

#include "framework/BraskLogger.h"
#include "framework/save/CompositeDataKey.h"

namespace Tundralis::Gameplay {

namespace {

// Appends the type's number to the prefix text: a type numbered 1 gets the prefix followed by 1.
// Renumbering BoosterType would therefore detach existing saves from their entries.
std::string Key(Brask::CompositeDataKey prefix, BoosterType type) {
    return Brask::CompositeDataKeyExtensions::GetString(prefix) + std::to_string(static_cast<int>(type));
}

}  // namespace

BoostersModelData::BoostersModelData() {
    for (std::size_t i = 0; i < AvailableBoosters.size(); ++i) {
        const BoosterType type = AvailableBoosters[i];
        _boostersTimeLeft[type] = 0.0f;
        _boostersActivatedCount[type] = 0;
        _timeLeftKeys[i] = TimeLeftKey(type);
        _activatedCountKeys[i] = ActivatedCountKey(type);
    }
}

std::string BoostersModelData::TimeLeftKey(BoosterType type) {
    return Key(Brask::CompositeDataKey::BoosterTimeLeft_, type);
}

std::string BoostersModelData::ActivatedCountKey(BoosterType type) {
    return Key(Brask::CompositeDataKey::BoosterActivatedCount_, type);
}

float BoostersModelData::TimeLeft(BoosterType type) const {
    // Looks up with find, since operator[] would insert an entry and cannot be used in a const
    // method.
    auto found = _boostersTimeLeft.find(type);
    return found == _boostersTimeLeft.end() ? 0.0f : found->second;
}

std::int32_t BoostersModelData::ActivatedCount(BoosterType type) const {
    auto found = _boostersActivatedCount.find(type);
    return found == _boostersActivatedCount.end() ? 0 : found->second;
}

void BoostersModelData::ProvideUpdates() {
    for (std::size_t i = 0; i < AvailableBoosters.size(); ++i) {
        // _timeLeftKeys and _activatedCountKeys share the index of AvailableBoosters, so the three
        // must stay in the same order.
        AddUpdate(_timeLeftKeys[i], TimeLeft(AvailableBoosters[i]), true);
        AddUpdate(_activatedCountKeys[i], ActivatedCount(AvailableBoosters[i]), true);
    }
}

void BoostersModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (BoosterType type : AvailableBoosters) {
        const std::string timeKey = TimeLeftKey(type);
        float timeLeft = data.GetFloat(timeKey, 0.0f, false);
        // A time left that is no finite, non-negative number would never count down.
        if (!std::isfinite(timeLeft) || timeLeft < 0.0f) {
            Brask::BraskLogger::LogError("Saved " + timeKey + " is not a valid time left; 0 used");
            timeLeft = 0.0f;
        }
        const std::string countKey = ActivatedCountKey(type);
        std::int32_t count = data.GetInt(countKey, 0, false);
        if (count < 0) {
            Brask::BraskLogger::LogError("Saved " + countKey + " is negative; 0 used");
            count = 0;
        }
        _boostersTimeLeft[type] = timeLeft;
        _boostersActivatedCount[type] = count;
    }
}

}  // namespace Tundralis::Gameplay
