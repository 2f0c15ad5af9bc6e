#include "upgrades/SavedRecordJson.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

const nlohmann::json& SavedRecordJson::Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw NotRecord("an entry is no object");
    auto found = object.find(name);
    if (found == object.end()) throw NotRecord(std::string("'") + name + "' is missing");
    return *found;
}

std::int64_t SavedRecordJson::Long(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_number_integer()) throw NotRecord(std::string("'") + name + "' is no integer");
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw NotRecord(std::string("'") + name + "' is out of range");
    return value.get<std::int64_t>();
}

int SavedRecordJson::Int(const nlohmann::json& value) {
    if (!value.is_number_integer()) throw NotRecord("a value is no integer");
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        throw NotRecord("a value is out of range");
    const std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotRecord("a value is out of range");
    return static_cast<int>(number);
}

int SavedRecordJson::Int(const nlohmann::json& object, const char* name) {
    const std::int64_t number = Long(object, name);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotRecord(std::string("'") + name + "' is out of range");
    return static_cast<int>(number);
}

bool SavedRecordJson::Bool(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_boolean()) throw NotRecord(std::string("'") + name + "' is no bool");
    return value.get<bool>();
}

const nlohmann::json& SavedRecordJson::Array(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_array()) throw NotRecord(std::string("'") + name + "' is no list");
    return value;
}

bool SavedRecordJson::Read(const std::string& key, const std::string& text, const char* what,
                           const std::function<void(const nlohmann::json&)>& read) {
    if (text.empty()) return false;
    nlohmann::json document;
    std::string reason;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        reason = *failure;
    } else {
        try {
            read(document);
            return true;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    Brask::BraskLogger::LogError("Saved " + key + " is not " + what + " (" + reason + ")");
    return false;
}

}  // namespace Tundralis
