/*
 * Converts anchors to authored names and back through one table.
 */
#include "platform/ui/TextAnchor.h"

#include <array>

namespace Engine {

namespace {
// The order must follow the enum's values: MiddleRight is row 1, column 2, so 1 * 3 + 2 = index 5.
constexpr std::array<std::string_view, 9> Names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};
}

std::string_view TextAnchorName(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return index >= 0 && index < int(Names.size()) ? Names[size_t(index)] : std::string_view();
}

// Matching is exact, and anchor stays untouched on failure.
bool TryParseTextAnchor(std::string_view name, TextAnchor& anchor) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] != name) continue;
        anchor = static_cast<TextAnchor>(i);
        return true;
    }
    return false;
}

}  // namespace Engine
