/*
 * Gives checked access to the members of a parsed JSON record. Int narrows what Long returns, and
 * Long and Array both fetch through Member, so a missing member is refused before its kind is
 * looked at. Their exceptions end in Read, which owns the parsed document while the caller's
 * callback takes values out of it.
 */
#include "framework/save/SavedRecordReader.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "platform/core/UntrustedJson.h"

namespace Brask {

// The reference points into `object`. Under Read that is a local document, so a callback must copy
// what it wants to keep.
const nlohmann::json& SavedRecordReader::Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw NotRecord("an entry is no object");
    auto found = object.find(name);
    if (found == object.end()) throw NotRecord(std::string("'") + name + "' is missing");
    return *found;
}

std::int64_t SavedRecordReader::Long(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_number_integer()) throw NotRecord(std::string("'") + name + "' is no integer");
    // A non-negative literal is held as unsigned 64-bit, so 9223372036854775808 passes the integer
    // test above; unchecked, it would come out negative.
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw NotRecord(std::string("'") + name + "' is out of range");
    return value.get<std::int64_t>();
}

int SavedRecordReader::Int(const nlohmann::json& object, const char* name) {
    const std::int64_t number = Long(object, name);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotRecord(std::string("'") + name + "' is out of range");
    return static_cast<int>(number);
}

const nlohmann::json& SavedRecordReader::Array(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_array()) throw NotRecord(std::string("'") + name + "' is no list");
    return value;
}

bool SavedRecordReader::Read(const std::string& key, const std::string& text, const std::string& what,
                             const std::function<void(const nlohmann::json&)>& read, const std::string& consequence) {
    if (text.empty()) return false;
    nlohmann::json document;
    std::string reason;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        reason = *failure;
    } else {
        try {
            // What the callback stored before it threw stays stored; the false result undoes
            // nothing.
            read(document);
            return true;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    BraskLogger::LogError("Saved " + key + " is not " + what + " (" + reason + ")" +
                          (consequence.empty() ? std::string() : "; " + consequence));
    return false;
}

}  // namespace Brask
