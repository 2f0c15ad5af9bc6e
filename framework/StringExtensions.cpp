#include "framework/StringExtensions.h"

#include <cmath>
#include <regex>

#include "platform/core/Invariant.h"

namespace Brask {

namespace {

// A channel as a byte: clamped to 0..1, times 255, rounded half to even; NaN as 0.
int ChannelByte(float channel) {
    if (std::isnan(channel)) return 0;
    const float clamped = channel < 0.0f ? 0.0f : channel > 1.0f ? 1.0f : channel;
    return static_cast<int>(std::nearbyint(clamped * 255.0f));
}

std::string EscapeForRegex(std::string_view text) {
    static constexpr std::string_view special = R"(\^$.|?*+()[]{}-/)";
    std::string escaped;
    escaped.reserve(text.size() * 2);
    for (char c : text) {
        if (special.find(c) != std::string_view::npos) escaped.push_back('\\');
        escaped.push_back(c);
    }
    return escaped;
}

}  // namespace

std::string StringExtensions::AddColor(std::string_view text, const Engine::Color& color) {
    return "<color=" + ColorHexFromEngineColor(color) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::AddColor(std::string_view text, std::string_view hex) {
    return "<color=" + std::string(hex) + ">" + std::string(text) + "</color>";
}

std::string StringExtensions::ColorHexFromEngineColor(const Engine::Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex = "#";
    for (float channel : {color.r, color.g, color.b, color.a}) {
        const int value = ChannelByte(channel);
        hex.push_back(digits[value >> 4]);
        hex.push_back(digits[value & 15]);
    }
    return hex;
}

std::string StringExtensions::RemoveWord(std::string_view input, std::string_view word) {
    // Escaped, so a word such as "c++" or "a.b" is matched as written and
    // never breaks or widens the pattern.
    const std::regex pattern("\\b" + EscapeForRegex(word) + "\\b", std::regex::ECMAScript | std::regex::icase);
    const std::string removed = std::regex_replace(std::string(input), pattern, "");
    return std::string(Engine::Invariant::Trim(removed));
}

}  // namespace Brask
