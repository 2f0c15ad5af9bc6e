/*
 * Copies a day's counters and turns them into JSON text and back. ToJson and FromJson share the
 * member names as keys, so a renamed key would make older text read as 0 for that counter. Reading
 * is all or nothing: one bad counter rejects the whole record.
 */
#include "sdk/statistics/DailyStatistics.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Tundralis {

namespace {

// A counter that is no integer of the int range makes the record unreadable.
bool ReadCounter(const nlohmann::json& object, const char* name, int& field) {
    // A missing member leaves the field at its default and still succeeds, so text written before
    // a counter existed stays readable.
    auto it = object.find(name);
    if (it == object.end()) return true;
    // A fraction such as 3.0, a string or a null fails here.
    if (!it->is_number_integer()) return false;
    // Beyond the int64 range an unsigned would read back wrapped.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return false;
    // The unsigned test above has already refused 3000000000; -3000000000 fits an int64, gets this
    // far and fails the range test below.
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return false;
    field = static_cast<int>(value);
    return true;
}

}  // namespace

DailyStatistics::DailyStatistics(const DailyStatistics& other) { *this = other; }

DailyStatistics& DailyStatistics::operator=(const DailyStatistics& other) {
    if (this == &other) return *this;
    _loginsCount = other._loginsCount;
    _killsCount = other._killsCount;
    _destroyedObjectsCount = other._destroyedObjectsCount;
    _completedScavengesCount = other._completedScavengesCount;
    _craftsCount = other._craftsCount;
    _moneyFound = other._moneyFound;
    _firesLitCount = other._firesLitCount;
    _huntressIdleLootSentCount = other._huntressIdleLootSentCount;
    // The flag travels with the counters, so the false set by FromJson survives the copy into its
    // returned optional. Fields are assigned directly, without Set, so a copy raises no Updated.
    _isDirty = other._isDirty;
    return *this;
}

std::string DailyStatistics::ToJson() const {
    // ordered_json keeps insertion order; the plain json type would sort the keys.
    nlohmann::ordered_json object;
    object["_loginsCount"] = _loginsCount;
    object["_killsCount"] = _killsCount;
    object["_destroyedObjectsCount"] = _destroyedObjectsCount;
    object["_completedScavengesCount"] = _completedScavengesCount;
    object["_craftsCount"] = _craftsCount;
    object["_moneyFound"] = _moneyFound;
    object["_firesLitCount"] = _firesLitCount;
    object["_huntressIdleLootSentCount"] = _huntressIdleLootSentCount;
    return object.dump();
}

std::optional<DailyStatistics> DailyStatistics::FromJson(const std::string& text) {
    nlohmann::json object;
    // A true result from Parse counts as failure, and valid JSON that is an array or a bare number
    // is refused too.
    if (Engine::UntrustedJson::Parse(text, object) || !object.is_object()) return std::nullopt;
    DailyStatistics record;
    if (!ReadCounter(object, "_loginsCount", record._loginsCount) ||
        !ReadCounter(object, "_killsCount", record._killsCount) ||
        !ReadCounter(object, "_destroyedObjectsCount", record._destroyedObjectsCount) ||
        !ReadCounter(object, "_completedScavengesCount", record._completedScavengesCount) ||
        !ReadCounter(object, "_craftsCount", record._craftsCount) ||
        !ReadCounter(object, "_moneyFound", record._moneyFound) ||
        !ReadCounter(object, "_firesLitCount", record._firesLitCount) ||
        !ReadCounter(object, "_huntressIdleLootSentCount", record._huntressIdleLootSentCount))
        return std::nullopt;
    record._isDirty = false;
    return record;
}

}  // namespace Tundralis
