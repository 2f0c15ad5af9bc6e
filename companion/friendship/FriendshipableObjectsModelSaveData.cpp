/*
 * Keeps the friendship records by id, saves each under its own key and works out levels from
 * points. Calls that change or read a record look it up first and log a missing one instead of
 * creating it, so an id has to be registered beforehand. Loading fills the records that exist at
 * that moment; it adds none. Settings are consulted for levels alone, so points and times work
 * without them.
 */
#include "companion/friendship/FriendshipableObjectsModelSaveData.h"

#include <limits>

#include "companion/LocalClock.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "framework/BraskLogger.h"

namespace Tundralis {

using Brask::BraskLogger;

namespace {

void LogMissing(FriendshipableObjectId id) {
    BraskLogger::Log("[FriendshipableObjectsModelSaveData] there is no key " + FriendshipableObjectsModelSaveData::KeyOf(id) +
                     " in the dict");
}

}  // namespace

FriendshipableObjectsModelSaveData::FriendshipableObjectsModelSaveData(const FriendshipableObjectsSettings* settings,
                                                                       Scene currentScene,
                                                                       const std::vector<FriendshipableObjectId>& ids)
    : _settings(settings), _currentScene(currentScene) {
    for (FriendshipableObjectId id : ids) RegisterFriendshipableObject(id);
}

// Saving and loading both use this key, so renaming an enum value makes its earlier saved record
// unreachable. A value without a name uses its number, for example 7 becomes "7".
std::string FriendshipableObjectsModelSaveData::KeyOf(FriendshipableObjectId id) {
    const std::string_view name = Brask::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

const FriendshipableObjectData* FriendshipableObjectsModelSaveData::Find(FriendshipableObjectId id) const {
    auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

FriendshipableObjectData* FriendshipableObjectsModelSaveData::Find(FriendshipableObjectId id) {
    auto found = _records.find(id);
    return found == _records.end() ? nullptr : &found->second;
}

void FriendshipableObjectsModelSaveData::RegisterFriendshipableObject(FriendshipableObjectId id) {
    // The check keeps the points and the time of an existing record when a second object with the
    // same id registers.
    if (Find(id) == nullptr) _records.insert(id, FriendshipableObjectData(id));
}

void FriendshipableObjectsModelSaveData::UnregisterFriendshipableObject(FriendshipableObjectId id) { _records.erase(id); }

void FriendshipableObjectsModelSaveData::AddFriendshipPoints(FriendshipableObjectId id, std::int32_t points) {
    if (FriendshipableObjectData* record = Find(id)) record->AddFriendshipPoints(points);
    else LogMissing(id);
}

void FriendshipableObjectsModelSaveData::SetNextEngagementAvailableAt(FriendshipableObjectId id,
                                                                      std::int64_t localSeconds) {
    if (FriendshipableObjectData* record = Find(id)) record->SetNextEngagementTime(localSeconds);
    else LogMissing(id);
}

std::int64_t FriendshipableObjectsModelSaveData::GetNextEngagementAvailableAt(FriendshipableObjectId id) const {
    if (const FriendshipableObjectData* record = Find(id)) return record->NextEngagementTime();
    LogMissing(id);
    // Any local time is at or after this value, so the model's cooldown check lets an id without a
    // record engage.
    return std::numeric_limits<std::int64_t>::min();
}

std::int32_t FriendshipableObjectsModelSaveData::GetFriendshipPoints(FriendshipableObjectId id) const {
    if (const FriendshipableObjectData* record = Find(id)) return record->FriendshipPoints;
    LogMissing(id);
    return 0;
}

int FriendshipableObjectsModelSaveData::GetMaxLevel(FriendshipableObjectId id) const {
    const FriendshipableObjectSettings* settings = _settings != nullptr ? _settings->Get(id) : nullptr;
    return settings == nullptr ? 0 : static_cast<int>(settings->PointsNeededToGetLevel.size());
}

// Walks the running sum of the costs until it exceeds the points; the index reached is the level.
// With costs 10, 20 and 30, 29 points pass the sum 10 but not 30, which gives level 1. A total of
// 60 or more passes every sum and gives 3, the maximum.
int FriendshipableObjectsModelSaveData::GetFriendshipableLevel(FriendshipableObjectId id, std::int64_t points) const {
    const FriendshipableObjectSettings* settings = _settings != nullptr ? _settings->Get(id) : nullptr;
    if (settings == nullptr) return 0;
    // Summed in 64 bits: designer costs near the int range must not wrap into a lower level.
    std::int64_t sum = 0;
    const auto& levels = settings->PointsNeededToGetLevel;
    for (size_t level = 0; level < levels.size(); ++level) {
        sum += levels[level].PointsNeeded;
        // The comparison is strict, so meeting a threshold exactly already grants the level: 30
        // points with the costs above are level 2.
        if (points < sum) return static_cast<int>(level);
    }
    return static_cast<int>(levels.size());
}

int FriendshipableObjectsModelSaveData::GetCurrentLevel(FriendshipableObjectId id) const {
    // A missing record counts as 0 points, so the level is then 0 as long as the first cost is
    // above 0.
    return GetFriendshipableLevel(id, GetFriendshipPoints(id));
}

void FriendshipableObjectsModelSaveData::ProvideUpdates() {
    for (const auto& entry : _records) {
        // Clearing is needed because AppendJson adds to the text; without it, each record would
        // also carry the JSON of those before it.
        _text.clear();
        entry.second.AppendJson(_text);
        AddTextUpdate(KeyOf(entry.first), _text, true);
    }
}

void FriendshipableObjectsModelSaveData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    BraskLogger::Log("[FriendshipableModelSaveData] OnDataLoaded()");
    // Only ids registered before this call are looked up in the loaded data; one registered later
    // begins with its fresh record.
    for (auto& entry : _records) {
        const std::string key = KeyOf(entry.first);
        // A failed ReadJson leaves the record as it was, so both values are reset here, or those
        // from before the load would survive. Setting the time to now makes the engagement
        // available immediately.
        if (!entry.second.ReadJson(key, data.GetString(key, std::string(), false))) {
            entry.second.FriendshipPoints = 0;
            entry.second.SetNextEngagementTime(LocalClock::NowSeconds());
        }
    }
}

}  // namespace Tundralis
