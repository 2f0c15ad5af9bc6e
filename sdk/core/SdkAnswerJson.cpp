/*
 * Sorts the text of an answer into nothing, a record or an error, so that readers need only look
 * up members: ReadRecord first, then Member on the record it filled.
 */
#include "sdk/core/SdkAnswerJson.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Pellumo::PellumoSpace {

bool SdkAnswerJson::ReadRecord(std::string_view text, nlohmann::json& record) {
    // Tested before parsing, since empty text is not valid JSON and would end as an error instead
    // of nothing. The lambda takes unsigned char because isspace is undefined for negative values
    // other than EOF.
    if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return false;
    if (auto failure = Engine::UntrustedJson::Parse(text, record)) throw std::runtime_error(*failure);
    if (record.is_null()) return false;
    // The text [1] parses well but ends here with "expected an object, found array".
    if (!record.is_object()) throw std::runtime_error("expected an object, found " + std::string(record.type_name()));
    return true;
}

const nlohmann::json* SdkAnswerJson::Member(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    // The pointer leads into record, so it holds only while record lives and is not changed.
    return it == record.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace Pellumo::PellumoSpace
