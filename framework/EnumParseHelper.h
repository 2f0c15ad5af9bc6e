#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/BraskLogger.h"
#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "platform/core/Invariant.h"

namespace Brask {

// Enumeration texts with defaults. A text is a member name, or a decimal
// number (any number, declared or not), blanks around ignored; a
// comma-separated list of names combines them.
class EnumParseHelper {
public:
    template <NamedEnum TEnum>
    static TEnum TryParse(std::string_view text, bool ignoreCase, TEnum defaultValue) {
        TEnum result = defaultValue;
        if (Parse(text, ignoreCase, result)) return result;
        BraskLogger::LogWarning("Can't parse " + std::string(text) + " enum value");
        return defaultValue;
    }

    // Letter case counts.
    template <NamedEnum TEnum>
    static bool TryParse(std::string_view text, TEnum& result, TEnum defaultValue) {
        if (Parse(text, false, result)) return true;
        BraskLogger::LogWarning("Can't parse " + std::string(text) + " enum value");
        result = defaultValue;
        return false;
    }

    // Only a decimal 32-bit number that a member has.
    template <NamedEnum TEnum>
    static bool TryParseFromNumberString(std::string_view text, TEnum& result, TEnum defaultValue) {
        result = defaultValue;
        int number = 0;
        if (Engine::Invariant::TryParse(text, number) && FitsUnderlying<TEnum>(number)) {
            const auto candidate = static_cast<TEnum>(static_cast<std::underlying_type_t<TEnum>>(number));
            if (IsDefined(candidate)) {
                result = candidate;
                return true;
            }
        }
        BraskLogger::LogWarning(TextFormat::Format("Can't parse {0} as enum value of type {1}", text,
                                                   std::string_view(EnumTraits<TEnum>::Name)));
        return false;
    }

private:
    template <typename TEnum>
    static bool FitsUnderlying(std::int64_t number) {
        using U = std::underlying_type_t<TEnum>;
        if constexpr (std::is_signed_v<U>)
            return number >= static_cast<std::int64_t>(std::numeric_limits<U>::min()) &&
                   number <= static_cast<std::int64_t>(std::numeric_limits<U>::max());
        else
            return number >= 0 && static_cast<std::uint64_t>(number) <= std::numeric_limits<U>::max();
    }

    template <typename TEnum>
    static bool Parse(std::string_view text, bool ignoreCase, TEnum& result) {
        using U = std::underlying_type_t<TEnum>;
        text = Engine::Invariant::Trim(text);
        if (text.empty()) return false;
        const char first = text.front();
        if ((first >= '0' && first <= '9') || first == '-' || first == '+') {
            std::int64_t number = 0;
            if (Engine::Invariant::TryParse(text, number)) {
                if (!FitsUnderlying<TEnum>(number)) return false;
                result = static_cast<TEnum>(static_cast<U>(number));
                return true;
            }
        }
        U combined = 0;
        while (true) {
            const size_t comma = text.find(',');
            const std::string_view part = Engine::Invariant::Trim(text.substr(0, comma));
            bool found = false;
            for (const auto& member : EnumTraits<TEnum>::Members) {
                if (ignoreCase ? Engine::Invariant::EqualsIgnoreCase(member.name, part) : member.name == part) {
                    combined = static_cast<U>(combined | static_cast<U>(member.value));
                    found = true;
                    break;
                }
            }
            if (!found) return false;
            if (comma == std::string_view::npos) break;
            text.remove_prefix(comma + 1);
        }
        result = static_cast<TEnum>(combined);
        return true;
    }
};

}  // namespace Brask
