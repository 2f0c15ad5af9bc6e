/*
 * Turns the records map into JSON text and back. Writing appends the pieces by hand, in a fixed
 * order, to the caller's string; reading parses the text into a document and then checks types and
 * number ranges through the small Read helpers. Reading is all or nothing: one malformed entry
 * rejects the whole text, with the reason in `why`. The field names are spelled separately on the
 * two sides, so a change to one needs the same change to the other.
 */
#include "player/world/SceneStateChangableObjectsDataWrapper.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis::Gameplay {

namespace SceneStateChangableObjectsDataWrapperJson {

using Json = nlohmann::ordered_json;

// Accepts an object whose "Value" is a string, even an empty one. `id` is assigned only after the
// checks, so a refusal leaves it as it was.
bool ReadGuid(const Json& value, std::string& id) {
    if (!value.is_object()) return false;
    auto text = value.find("Value");
    if (text == value.end() || !text->is_string()) return false;
    id = text->get<std::string>();
    return true;
}

template <typename T>
bool ReadInteger(const Json& record, const char* field, T& into) {
    auto found = record.find(field);
    if (found == record.end()) return true;  // a missing field keeps its default
    if (!found->is_number_integer()) return false;
    // The parser keeps non-negative numbers as unsigned, so they are compared as such. Read as
    // signed first, 18446744073709551615 could become -1 and pass; here it is refused, as
    // 2147483648 is for a 32-bit T.
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        into = static_cast<T>(value);
        return true;
    }
    const auto value = found->get<std::int64_t>();
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    into = static_cast<T>(value);
    return true;
}

// Fills the record field by field, so a refusal can leave it half filled; Read then drops it.
// Absent fields keep their defaults and unknown ones are ignored.
bool ReadRecord(const Json& value, ChangeableObjectSaveData& record) {
    if (!value.is_object()) return false;
    if (auto id = value.find("Id"); id != value.end() && !ReadGuid(*id, record.Id)) return false;
    if (!ReadInteger(value, "CurrentStateIndex", record.CurrentStateIndex)) return false;
    if (!ReadInteger(value, "UpgradeDoneTime", record.UpgradeDoneTime)) return false;
    if (auto done = value.find("UpgradeProcessDone"); done != value.end()) {
        if (!done->is_boolean()) return false;
        record.UpgradeProcessDone = done->get<bool>();
    }
    // Null counts as an empty list here, while a null in any of the other fields is refused.
    if (auto items = value.find("AppliedItems"); items != value.end() && !items->is_null()) {
        if (!items->is_array()) return false;
        for (const Json& item : *items) {
            // An item that lacks `_id` or `_amount` is still added, with 0 for the absent number.
            int id = 0, amount = 0;
            if (!item.is_object() || !ReadInteger(item, "_id", id) || !ReadInteger(item, "_amount", amount)) return false;
            record.AppliedItems.emplace_back(static_cast<ItemId>(id), amount);
        }
    }
    return true;
}

}  // namespace SceneStateChangableObjectsDataWrapperJson

std::string SceneStateChangableObjectsDataWrapper::Write(const Records& records) {
    std::string text;
    AppendJson(text, records);
    return text;
}

void SceneStateChangableObjectsDataWrapper::AppendJson(std::string& out, const Records& records) {
    using Engine::JsonText;
    // One rule for broken UTF-8 serves both the key and the record's Id, so equal ids are written
    // as equal text.
    constexpr auto Rule = JsonText::BrokenUtf8::PerSequence;
    out += "{\"entries\":[";
    bool first = true;
    for (const auto& entry : records) {
        const ChangeableObjectSaveData& record = entry.second;
        // The comma goes in front of each entry but the first, so an empty map gives
        // {"entries":[]} and no comma trails. The items below follow the same pattern.
        out += first ? "{\"key\":{\"Value\":" : ",{\"key\":{\"Value\":";
        first = false;
        JsonText::AppendString(out, entry.first, Rule);
        out += "},\"value\":{\"Id\":{\"Value\":";
        JsonText::AppendString(out, record.Id, Rule);
        out += "},\"CurrentStateIndex\":";
        JsonText::AppendInteger(out, record.CurrentStateIndex);
        out += ",\"AppliedItems\":[";
        bool firstItem = true;
        for (const auto& item : record.AppliedItems) {
            out += firstItem ? "{\"_id\":" : ",{\"_id\":";
            firstItem = false;
            JsonText::AppendInteger(out, static_cast<int>(item.Id()));
            out += ",\"_amount\":";
            JsonText::AppendInteger(out, item.Amount());
            out += '}';
        }
        out += "],\"UpgradeDoneTime\":";
        JsonText::AppendInteger(out, record.UpgradeDoneTime);
        // Of the two closing braces, the first ends the record and the second the entry around it.
        out += record.UpgradeProcessDone ? ",\"UpgradeProcessDone\":true}}" : ",\"UpgradeProcessDone\":false}}";
    }
    out += "]}";
}

std::optional<SceneStateChangableObjectsDataWrapper::Records> SceneStateChangableObjectsDataWrapper::Read(
    const std::string& text, std::string& why) {
    using SceneStateChangableObjectsDataWrapperJson::Json;
    Json document;
    // Parse returns an error when it fails, so entering this branch means there is no usable
    // document.
    if (auto error = Engine::UntrustedJson::Parse(text, document)) {
        why = *error;
        return std::nullopt;
    }
    // Accessors of the JSON library report wrong types by throwing; the catch below turns that
    // into a reason and an empty result.
    try {
        if (!document.is_object()) {
            why = "no wrapper object";
            return std::nullopt;
        }
        auto entries = document.find("entries");
        if (entries == document.end() || !entries->is_array()) {
            why = "no entries list";
            return std::nullopt;
        }
        Records records;
        for (const Json& entry : *entries) {
            std::string key;
            ChangeableObjectSaveData record;
            // The object test must come first, because `value` throws on anything else. An absent
            // "key" or "value" becomes a null, which the helpers refuse as no object.
            if (!entry.is_object() || !SceneStateChangableObjectsDataWrapperJson::ReadGuid(entry.value("key", Json()), key) ||
                !SceneStateChangableObjectsDataWrapperJson::ReadRecord(entry.value("value", Json()), record)) {
                why = "a malformed entry " + Engine::UntrustedJson::Quote(entry);
                return std::nullopt;
            }
            // A later entry with the same key replaces an earlier one.
            records.insert_or_assign(key, std::move(record));
        }
        // An empty entries list gives an empty map, which callers can tell apart from the nullopt
        // of a failure.
        return records;
    } catch (const std::exception& error) {
        why = Engine::UntrustedJson::Reason(error);
        return std::nullopt;
    }
}

}  // namespace Tundralis::Gameplay
