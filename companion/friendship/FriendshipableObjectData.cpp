/*
 * Holds one object's point total and next engagement time, and converts them to and from the saved
 * JSON text. The id is not part of that text; it comes from whoever creates the record.
 */
#include "companion/friendship/FriendshipableObjectData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "companion/LocalClock.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

using Reader = Brask::SavedRecordReader;

std::int64_t FriendshipableObjectData::TimeLeftToNextEngagement() const {
    return NextEngagementUnixTimstamp - LocalClock::NowSeconds();
}

void FriendshipableObjectData::AddFriendshipPoints(std::int32_t amount) {
    // The 64-bit sum exists before the range is applied: 2147483640 plus 10 is 2147483650, stored
    // as 2147483647. A negative amount is held at the lower limit in the same way.
    const std::int64_t sum = static_cast<std::int64_t>(FriendshipPoints) + amount;
    constexpr std::int64_t Most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t Least = std::numeric_limits<std::int32_t>::min();
    FriendshipPoints = static_cast<std::int32_t>(sum > Most ? Most : sum < Least ? Least : sum);
}

void FriendshipableObjectData::AppendJson(std::string& out) const {
    out += "{\"FriendshipPoints\":";
    Engine::JsonText::AppendInteger(out, FriendshipPoints);
    out += ",\"NextEngagementUnixTimstamp\":";
    Engine::JsonText::AppendInteger(out, NextEngagementUnixTimstamp);
    out += '}';
}

bool FriendshipableObjectData::ReadJson(const std::string& key, const std::string& text) {
    // Values are collected in locals and copied to the members after the whole text has been read,
    // so an error in the second value cannot leave the first one half applied.
    std::int32_t points = 0;
    std::int64_t next = 0;
    const bool read = Reader::Read(
        key, text, "a friendship record",
        [&](const nlohmann::json& document) {
            // On an array or a number, contains is simply false, so without this check such text
            // would pass as a record of zeros.
            if (!document.is_object()) throw Reader::NotRecord("it is no object");
            // A member left out reads as its default, as the record was written with it.
            if (document.contains("FriendshipPoints")) points = Reader::Int(document, "FriendshipPoints");
            if (document.contains("NextEngagementUnixTimstamp"))
                next = Reader::Long(document, "NextEngagementUnixTimstamp");
        },
        "it starts afresh");
    if (!read) return false;
    FriendshipPoints = points;
    NextEngagementUnixTimstamp = next;
    return true;
}

}  // namespace Tundralis
