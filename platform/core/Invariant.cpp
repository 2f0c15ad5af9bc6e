#include "platform/core/Invariant.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace Engine::Invariant {

namespace {
// Exponent form like the managed runtime writes it: 1E+20, 1E-05.
template <typename F>
void AppendFloatText(std::string& out, F value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) {
        out += text;
        return;
    }
    out.append(text.data(), e);
    out += 'E';
    std::string_view exponent = text.substr(e + 1);
    char sign = '+';
    if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) {
        sign = exponent.front();
        exponent.remove_prefix(1);
    }
    out += sign;
    if (exponent.size() < 2) out.append(2 - exponent.size(), '0');
    out += exponent;
}

template <typename F>
std::string FloatText(F value) {
    std::string text;
    AppendFloatText(text, value);
    return text;
}

template <typename F>
bool ParseFloat(std::string_view text, F& value) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    if (text == "NaN") { value = std::numeric_limits<F>::quiet_NaN(); return true; }
    if (text == "Infinity") { value = std::numeric_limits<F>::infinity(); return true; }
    if (text == "-Infinity") { value = -std::numeric_limits<F>::infinity(); return true; }
    F parsed{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <typename I>
bool ParseInt(std::string_view text, I& value) {
    text = Trim(text);
    if (text.empty()) return false;
    if (text.front() == '+') text.remove_prefix(1);
    I parsed{};
    auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}
}  // namespace

std::string ToString(float value) { return FloatText(value); }
void AppendTo(std::string& out, float value) { AppendFloatText(out, value); }
void AppendTo(std::string& out, double value) { AppendFloatText(out, value); }
std::string ToString(double value) { return FloatText(value); }
std::string ToString(std::int64_t value) { return std::to_string(value); }
std::string ToString(int value) { return std::to_string(value); }

std::string ToFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (decimals < 0) decimals = 0;
    char buffer[512];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) return FloatText(value);
    std::string text(buffer, result.ptr);
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') text.erase(0, 1);
    return text;
}

bool TryParse(std::string_view text, float& value) { return ParseFloat(text, value); }
bool TryParse(std::string_view text, double& value) { return ParseFloat(text, value); }
bool TryParse(std::string_view text, int& value) { return ParseInt(text, value); }
bool TryParse(std::string_view text, std::int64_t& value) { return ParseInt(text, value); }

std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    size_t at = text.find(from);
    if (at == std::string::npos) return;
    std::string result;
    result.reserve(text.size());
    size_t copied = 0;
    for (; at != std::string::npos; at = text.find(from, copied)) {
        result.append(text, copied, at - copied);
        result.append(to);
        copied = at + from.size();
    }
    result.append(text, copied, std::string::npos);
    text = std::move(result);
}

}  // namespace Engine::Invariant
