/*
 * Turns an authored field into an enumeration value by searching the type's member table, by name
 * or by number. The template part stays here, and ReadRaw keeps the JSON handling out of the
 * header.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

// Enumeration fields of craft content, authored as a member's name or number.
// Anything that names no member fails the read naming the field.
class CraftFields {
public:
    template <Brask::NamedEnum E>
    static E Read(const Engine::FieldReader& fields, std::string_view field, E fallback) {
        std::string name;
        long long number = 0;
        switch (ReadRaw(fields, field, name, number)) {
            case Kind::Missing:
                return fallback;
            case Kind::Name:
                for (const auto& member : Brask::EnumTraits<E>::Members)
                    if (member.name == name) return member.value;
                // Fail must not come back: this case would otherwise run on into the number case,
                // and ReadRaw ends on the same call without returning a kind.
                fields.Fail(field, "'" + name + "' is no " + std::string(Brask::EnumTraits<E>::Name));
            case Kind::Number:
                // Compared as long long, so a number too large for E cannot wrap round into a
                // valid member.
                for (const auto& member : Brask::EnumTraits<E>::Members)
                    if (static_cast<long long>(member.value) == number) return member.value;
                fields.Fail(field, std::to_string(number) + " is no " + std::string(Brask::EnumTraits<E>::Name));
        }
        return fallback;
    }

private:
    enum class Kind { Missing, Name, Number };
    static Kind ReadRaw(const Engine::FieldReader& fields, std::string_view field, std::string& name,
                        long long& number);
};

}  // namespace Tundralis
