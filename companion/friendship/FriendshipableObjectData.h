#pragma once

#include <cstdint>
#include <string>

#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {

// The saved friendship of one object: every point ever earned and when the
// next free engagement may happen (local wall-clock seconds since 1970).
class FriendshipableObjectData {
public:
    FriendshipableObjectData() = default;
    explicit FriendshipableObjectData(FriendshipableObjectId id) : Id(id) {}

    std::int32_t FriendshipPoints = 0;
    std::int64_t NextEngagementUnixTimstamp = 0;
    FriendshipableObjectId Id = FriendshipableObjectId::DogCompanion;  // not saved

    std::int64_t NextEngagementTime() const { return NextEngagementUnixTimstamp; }
    // Negative once the engagement is available.
    std::int64_t TimeLeftToNextEngagement() const;

    // Adds, held at the largest count instead of wrapping.
    void AddFriendshipPoints(std::int32_t amount);
    void SetNextEngagementTime(std::int64_t localSeconds) { NextEngagementUnixTimstamp = localSeconds; }

    // {"FriendshipPoints":..,"NextEngagementUnixTimstamp":..}, appended.
    void AppendJson(std::string& out) const;
    // Takes both members from a saved record; false (nothing changed) when the text is not one.
    bool ReadJson(const std::string& key, const std::string& text);
};

}  // namespace Tundralis
