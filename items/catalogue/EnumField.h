/*
 * Turns authored JSON values into enum members, for a single field or for a list. Both functions
 * take a name or an integer, check it against EnumTraits and report anything else through
 * FieldReader::Fail. That call has to leave by throwing, since Read has no return after it and
 * ReadList would go on with a bad value.
 */
#pragma once

// Include in .cpp files only: it brings in the JSON library.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::EnumField {

// A member's name (letter case counts) or number; null and a missing field
// give the fallback, anything else fails the read naming the field.
template <Brask::NamedEnum E>
E Read(const Engine::FieldReader& fields, std::string_view field, E fallback, std::string_view label = {}) {
    // The label only replaces the field name in the error text; the lookup always uses the field.
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr || value->is_null()) return fallback;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (const auto& member : Brask::EnumTraits<E>::Members)
            if (member.name == text) return member.value;
    } else if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        const auto candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
        // The number is cast to the enum's own width and compared with the original, so a value
        // that does not fit is refused. With a 32-bit enum, 4294967296 casts to 0 and would pass
        // for the member numbered 0, but 0 differs from 4294967296.
        if (number == static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(candidate)) &&
            Brask::IsDefined(candidate))
            return candidate;
    }
    fields.Fail(label.empty() ? field : label,
                "expected the name or number of a " + std::string(Brask::EnumTraits<E>::Name));
}

// Every entry of a list field read as above.
template <Brask::NamedEnum E>
std::vector<E> ReadList(const Engine::FieldReader& fields, std::string_view field) {
    // Order and duplicates are kept. A null list gives an empty result, but a null entry inside a
    // list fails, as there is no fallback for it.
    std::vector<E> values;
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr || value->is_null()) return values;
    if (!value->is_array()) fields.Fail(field, "expected a list");
    values.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const nlohmann::json& entry = (*value)[i];
        // The label names the exact entry in an error, such as "_pieces[2]" for the third one.
        const std::string label = std::string(field) + "[" + std::to_string(i) + "]";
        bool found = false;
        if (entry.is_string()) {
            for (const auto& member : Brask::EnumTraits<E>::Members)
                if (member.name == entry.get_ref<const std::string&>()) {
                    values.push_back(member.value);
                    found = true;
                    break;
                }
        } else if (entry.is_number_integer()) {
            const auto number = entry.get<std::int64_t>();
            const auto candidate = static_cast<E>(static_cast<std::underlying_type_t<E>>(number));
            if (number == static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(candidate)) &&
                Brask::IsDefined(candidate)) {
                values.push_back(candidate);
                found = true;
            }
        }
        if (!found) fields.Fail(label, "expected the name or number of a " + std::string(Brask::EnumTraits<E>::Name));
    }
    return values;
}

}  // namespace Tundralis::EnumField
