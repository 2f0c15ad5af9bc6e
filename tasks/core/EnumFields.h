/*
 * Reading runs in two steps: the untemplated ReadRaw and ReadRawList check the JSON shape, then
 * ToMember matches the result against EnumTraits. Only the second step depends on the enumeration
 * type.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Tasks {

// Reads enumeration fields of task content, authored either as a member's
// name or as its number. Anything that names no member fails the read.
class EnumFields {
public:
    // The fallback is returned as given, without being checked against the members.
    template <Brask::NamedEnum E>
    static E Read(const Engine::FieldReader& fields, std::string_view field, E fallback) {
        RawValue raw = ReadRaw(fields, field);
        if (raw.kind == RawKind::Missing) return fallback;
        return ToMember<E>(fields, std::string(field), raw);
    }

    // Keeps the authored order and duplicates. There is no fallback: an absent or null list gives
    // an empty result.
    template <Brask::NamedEnum E>
    static std::vector<E> ReadList(const Engine::FieldReader& fields, std::string_view field) {
        std::vector<RawValue> raws = ReadRawList(fields, field);
        std::vector<E> values;
        values.reserve(raws.size());
        for (size_t i = 0; i < raws.size(); ++i)
            values.push_back(ToMember<E>(fields, std::string(field) + "[" + std::to_string(i) + "]", raws[i]));
        return values;
    }

private:
    enum class RawKind { Missing, Number, Name };
    // The kind tells which of the two values counts; the other keeps its default.
    struct RawValue {
        RawKind kind = RawKind::Missing;
        std::int64_t number = 0;
        std::string name;
    };

    static RawValue ReadRaw(const Engine::FieldReader& fields, std::string_view field);
    static std::vector<RawValue> ReadRawList(const Engine::FieldReader& fields, std::string_view field);

    // Missing must be handled before this call, because any kind other than Name is compared as a
    // number and would match a member valued 0. Names must match exactly, and the first matching
    // member wins.
    template <Brask::NamedEnum E>
    static E ToMember(const Engine::FieldReader& fields, const std::string& label, const RawValue& raw) {
        for (const auto& member : Brask::EnumTraits<E>::Members) {
            if (raw.kind == RawKind::Name ? member.name == raw.name
                                          : static_cast<std::int64_t>(member.value) == raw.number)
                return member.value;
        }
        const std::string shown = raw.kind == RawKind::Name ? "'" + raw.name + "'" : std::to_string(raw.number);
        // Must not return, as no member is left to give back. A name is shown quoted and a number
        // bare, as in "'Foo' is no ..." or "7 is no ...".
        fields.Fail(label, shown + " is no " + std::string(Brask::EnumTraits<E>::Name));
    }
};

}  // namespace Tundralis::Gameplay::Tasks
