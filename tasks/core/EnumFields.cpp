/*
 * Converts JSON values into RawValue, which holds either a name or a number and knows nothing of
 * the enumeration. Matching against the members happens afterwards in ToMember.
 */
#include "tasks/core/EnumFields.h"

#include <nlohmann/json.hpp>

namespace Tundralis::Gameplay::Tasks {

namespace {

// Numbers written with a fraction, such as 2.0, are floats to the JSON library and are refused.
bool IsIntegral(const nlohmann::json& value) { return value.is_number_integer() || value.is_number_unsigned(); }

}  // namespace

EnumFields::RawValue EnumFields::ReadRaw(const Engine::FieldReader& fields, std::string_view field) {
    const nlohmann::json* value = fields.Raw(field);
    RawValue raw;
    // An absent field and an explicit null both stay Missing, which makes Read return its
    // fallback.
    if (value == nullptr || value->is_null()) return raw;
    if (value->is_string()) {
        raw.kind = RawKind::Name;
        raw.name = value->get<std::string>();
    } else if (IsIntegral(*value)) {
        raw.kind = RawKind::Number;
        raw.number = value->get<std::int64_t>();
    } else {
        fields.Fail(field, "expected a name or an integer");
    }
    return raw;
}

std::vector<EnumFields::RawValue> EnumFields::ReadRawList(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<RawValue> raws;
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr || value->is_null()) return raws;
    if (!value->is_array()) fields.Fail(field, "expected an array");
    for (size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& element = (*value)[i];
        RawValue raw;
        if (element.is_string()) {
            raw.kind = RawKind::Name;
            raw.name = element.get<std::string>();
        } else if (IsIntegral(element)) {
            raw.kind = RawKind::Number;
            raw.number = element.get<std::int64_t>();
        } else {
            // A null element ends up here too: only the whole list may be null, not an entry in
            // it. The label carries the index, such as "kinds[1]".
            fields.Fail(std::string(field) + "[" + std::to_string(i) + "]", "expected a name or an integer");
        }
        raws.push_back(std::move(raw));
    }
    return raws;
}

}  // namespace Tundralis::Gameplay::Tasks
