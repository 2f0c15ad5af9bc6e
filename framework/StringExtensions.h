#pragma once

#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace Brask {

// Rich-text helpers for labels.
class StringExtensions {
public:
    // "<color=#RRGGBBAA>text</color>".
    static std::string AddColor(std::string_view text, const Engine::Color& color);
    // "<color=" + hex + ">text</color>".
    static std::string AddColor(std::string_view text, std::string_view hex);
    // "#" and the colour as eight upper-case hex digits, RGBA.
    static std::string ColorHexFromEngineColor(const Engine::Color& color);
    // Removes every whole-word occurrence of `word` (letter case ignored),
    // then trims blanks at both ends. The word is taken literally.
    static std::string RemoveWord(std::string_view input, std::string_view word);
};

}  // namespace Brask
