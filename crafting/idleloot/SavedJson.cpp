/*
 * Reads typed members out of saved JSON and refuses a value of the wrong kind instead of
 * converting it. The typed readers all fetch through Member, which throws Fault for a non-object
 * or an absent name, so a caller can catch one exception type per entry. Parse reports a failure
 * by its log line and return value instead.
 */
#include "crafting/idleloot/SavedJson.h"

#include <limits>

#include "framework/BraskLogger.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis::SavedJson {

// The reference points into `object`, which must outlive its use.
const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw Fault("an entry is no object");
    auto found = object.find(name);
    if (found == object.end()) throw Fault(std::string("'") + name + "' is missing");
    return *found;
}

std::int64_t Int64Member(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    // The JSON library holds parsed non-negative integers as unsigned, so ordinary values take
    // this branch. The bound is tested before the cast, since 9223372036854775808 fits the
    // unsigned type but not the signed one.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            throw Fault(std::string("'") + name + "' is out of range");
        return static_cast<std::int64_t>(value.get<std::uint64_t>());
    }
    // A number written with a fraction, such as 5.0, is held as floating point and is refused too.
    if (!value.is_number_integer()) throw Fault(std::string("'") + name + "' is no integer");
    return value.get<std::int64_t>();
}

int IntMember(const nlohmann::json& object, const char* name) {
    const std::int64_t number = Int64Member(object, name);
    // 2147483648 passes Int64Member but is refused here rather than cut to a wrong int.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw Fault(std::string("'") + name + "' is out of range");
    return static_cast<int>(number);
}

bool BoolMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_boolean()) throw Fault(std::string("'") + name + "' is no true or false");
    return value.get<bool>();
}

const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_array()) throw Fault(std::string("'") + name + "' is no list");
    return value;
}

bool Parse(const std::string& text, std::string_view key, nlohmann::json& document) {
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        LogUnreadable(key, *failure);
        return false;
    }
    return true;
}

void LogUnreadable(std::string_view key, const std::string& reason) {
    Brask::BraskLogger::LogError("Saved " + std::string(key) + " is unreadable (" + reason + "); it is read as empty");
}

void LogSkipped(std::string_view key, std::size_t index, const std::string& reason) {
    Brask::BraskLogger::LogError("Saved " + std::string(key) + ": entry " + std::to_string(index) + " is skipped (" +
                                 reason + ")");
}

}  // namespace Tundralis::SavedJson
