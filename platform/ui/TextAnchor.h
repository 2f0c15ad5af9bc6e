#pragma once

#include <string_view>

namespace Engine {

// Where content sits in a rectangle: row (upper, middle, lower) times three
// plus column (left, centre, right).
enum class TextAnchor : int {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// Name table for authored data ("MiddleCenter"); unknown values give "".
std::string_view TextAnchorName(TextAnchor anchor);
bool TryParseTextAnchor(std::string_view name, TextAnchor& anchor);

}  // namespace Engine
