#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/TimeSpan.h"

namespace Brask {

// The one place number and time-span texts are made. Invariant culture only:
// "." decimal point, "," group separator, "NaN"/"Infinity"/"-Infinity".
// Rounding is half to even on the value's exact binary form. A result that
// rounds to zero carries no minus sign.
//
// Number formats:
//   ""/"G"      general: integers as plain digits, floats as the shortest text
//               that reads back to the same value; "Gn" n significant digits
//   "Dn"        integers only, at least n digits ("D2": 5 -> "05", -5 -> "-05")
//   "Fn"/"Nn"   n decimals (default 2), "N" with group separators
//   "Pn"        times 100, n decimals, " %" appended
//   "En"        d.ddd...E+ddd with n decimals (default 6)
//   "R"         floats only, shortest round-trip text
//   anything else is a custom pattern: "0" digit or zero, "#" digit if
//   significant, "." decimal point, "," grouping between digit placeholders
//   or divide by 1000 right before the point, "%" times 100, "\x" and
//   '...'/"..." literals, ";" sections (positive;negative;zero).
//   Exponent parts ("0.0E+0") are refused.
// Time-span formats: "" or "c" [-][d.]hh:mm:ss[.fffffff]; "g" [-][d:]h:mm:ss[.FFFFFFF];
//   "G" [-]d:hh:mm:ss.fffffff; or custom: d..dddddddd, h, hh, m, mm, s, ss,
//   f..fffffff, F..FFFFFFF, a single specifier as "%s", literals as "\:" or
//   '...'. Components are written without the span's sign.
// A pattern that cannot be applied throws FormatError.
class TextFormat {
public:
    // One value handed to a format: none (written as ""), a flag, a number,
    // a text or a time span.
    class Arg {
    public:
        using Value = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, TimeSpan>;

        Arg() = default;
        Arg(std::nullptr_t) {}
        Arg(bool value) : _value(value) {}
        template <std::signed_integral I>
            requires(!std::same_as<I, bool>)
        Arg(I value) : _value(static_cast<std::int64_t>(value)) {}
        template <std::unsigned_integral U>
            requires(!std::same_as<U, bool>)
        Arg(U value) : _value(static_cast<std::uint64_t>(value)) {}
        Arg(float value) : _value(value) {}
        Arg(double value) : _value(value) {}
        Arg(std::string value) : _value(std::move(value)) {}
        Arg(std::string_view value) : _value(std::string(value)) {}
        Arg(const char* value) {
            if (value != nullptr) _value = std::string(value);
        }
        Arg(TimeSpan value) : _value(value) {}

        const Value& Get() const { return _value; }
        bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }

    private:
        Value _value;
    };

    // Composite format: "{index[,alignment][:format]}" items, "{{" and "}}"
    // for literal braces. Throws FormatError on a malformed text or an index
    // past the arguments.
    template <typename... A>
    static std::string Format(std::string_view composite, const A&... args) {
        const std::array<Arg, sizeof...(A)> list{Arg(args)...};
        return FormatList(composite, std::span<const Arg>(list));
    }
    static std::string FormatList(std::string_view composite, std::span<const Arg> args);

    // One value in one format (see above); texts and flags ignore the format.
    static std::string ToString(const Arg& value, std::string_view format = {});

    static std::string FormatInteger(std::int64_t value, std::string_view format = {});
    static std::string FormatUnsigned(std::uint64_t value, std::string_view format = {});
    static std::string FormatSingle(float value, std::string_view format = {});
    static std::string FormatDouble(double value, std::string_view format = {});
    static std::string FormatTimeSpan(const TimeSpan& span, std::string_view format = {});
};

}  // namespace Brask
