#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace Brask {

// One value of a data group: a text as loaded from the save, or a model's own
// flag, number or text. Becomes text only when written, always in the
// invariant form ("True"/"False", "." decimal point, shortest text that reads
// back to the same number). A default-made value is missing.
class DataValue {
public:
    enum class Kind { Missing, Bool, Int, Long, Float, Double, Text };

    DataValue() = default;
    DataValue(bool value) : _value(value) {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    DataValue(T value) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(std::int32_t)) {
            _value = static_cast<std::int32_t>(value);
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) < sizeof(std::int32_t)) {
            _value = static_cast<std::int32_t>(value);
        } else if constexpr (std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t)) {
            _value = static_cast<std::int64_t>(value);
        } else if (value <= static_cast<T>(std::numeric_limits<std::int64_t>::max())) {
            _value = static_cast<std::int64_t>(value);
        } else {
            _value = std::to_string(value);
        }
    }
    DataValue(float value) : _value(value) {}
    DataValue(double value) : _value(value) {}
    DataValue(std::string value) : _value(std::move(value)) {}
    DataValue(std::string_view value) : _value(std::string(value)) {}
    // A null pointer is a missing value.
    DataValue(const char* value) {
        if (value != nullptr) _value = std::string(value);
    }

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    bool IsMissing() const { return GetKind() == Kind::Missing; }
    // The stored text when the value is one, else null.
    const std::string* AsText() const { return std::get_if<std::string>(&_value); }
    // Becomes the text, reusing the held text's storage when it is one.
    void SetText(std::string_view text) {
        if (std::string* held = std::get_if<std::string>(&_value)) {
            // A changed record mostly keeps its length: then it is one copy.
            if (held->size() == text.size() && !text.empty()) std::memcpy(held->data(), text.data(), text.size());
            else held->assign(text);
        } else {
            _value = std::string(text);
        }
    }
    // The written form; empty for a missing value.
    std::string ToText() const;
    // The written form appended to a caller's buffer (nothing for a missing value).
    void AppendText(std::string& out) const;
    // A flag's or number's written form at `to` (room for MaxNumberText
    // bytes); answers its end. Nothing is written for a text or a missing value.
    static constexpr std::size_t MaxNumberText = 32;
    char* PutNumberText(char* to) const;

    bool operator==(const DataValue&) const = default;

    // A value held as it came, without a DataValue made for it: the types a
    // value is kept as (a int32_t, an int64_t, ...).
    template <typename T>
    static constexpr bool IsHeldType = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                                       std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> ||
                                       std::is_same_v<T, double>;
    // Whether the value equals DataValue(value), as == would answer.
    template <typename T>
        requires IsHeldType<T>
    bool Equals(T value) const {
        const T* held = std::get_if<T>(&_value);
        return held != nullptr && *held == value;
    }
    template <typename T>
        requires IsHeldType<T>
    void Set(T value) {
        _value = value;
    }

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string> _value;
};

}  // namespace Brask
