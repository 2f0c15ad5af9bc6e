/*
 * Writes the two conflict flags as a small JSON object and reads them back strictly. Malformed
 * text, a document that is not an object and a flag of another type all end in an exception
 * instead of a default.
 */
#include "backend/cloudsave/CloudSaveControlData.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Tundralis::CloudSave {

namespace {

constexpr const char* SelectableMember = "IsSelectableConflictResolved";
constexpr const char* ForcedMember = "IsForcedConflictResolved";

// Missing and null both read as false, but 1 or "true" in quotes throws.
bool ReadFlag(const nlohmann::json& document, const char* member) {
    const auto it = document.find(member);
    if (it == document.end() || it->is_null()) return false;
    if (!it->is_boolean()) throw std::runtime_error(std::string(member) + " is not a boolean");
    return it->get<bool>();
}

}  // namespace

std::string CloudSaveControlData::ToJson() const {
    // Built by hand: the member names need no escaping and the values are bare literals.
    std::string text = "{\"";
    text += SelectableMember;
    text += IsSelectableConflictResolved ? "\":true,\"" : "\":false,\"";
    text += ForcedMember;
    text += IsForcedConflictResolved ? "\":true}" : "\":false}";
    return text;
}

CloudSaveControlData CloudSaveControlData::FromJson(std::string_view json) {
    nlohmann::json document;
    if (auto failure = Engine::UntrustedJson::Parse(json, document, 8)) throw std::runtime_error("JSON " + *failure);
    // Needed before the lookups: find on an array reports nothing found, so [] would pass as two
    // false flags.
    if (!document.is_object()) throw std::runtime_error("the control record is not an object");
    CloudSaveControlData data;
    data.IsSelectableConflictResolved = ReadFlag(document, SelectableMember);
    data.IsForcedConflictResolved = ReadFlag(document, ForcedMember);
    return data;
}

}  // namespace Tundralis::CloudSave
