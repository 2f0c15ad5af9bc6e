/*
 * Converts between dotted text and Version; a failed parse leaves the caller's version untouched,
 * since it is assigned only after every part has passed.
 */
#include "framework/save/Version.h"

#include "framework/save/SavedText.h"

namespace Brask {

bool Version::TryParse(std::string_view text, Version& version) {
    std::int32_t parts[4] = {-1, -1, -1, -1};
    int count = 0;
    size_t start = 0;
    for (;;) {
        size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        // Refuses a fifth part, as in 1.2.3.4.5, before it could be written past the end of parts.
        if (count == 4) return false;
        std::int32_t number = 0;
        if (!SavedText::TryParseInt(part, number) || number < 0) return false;
        parts[count++] = number;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return false;
    version = Version(parts[0], parts[1], parts[2], parts[3]);
    return true;
}

std::string Version::ToString() const {
    std::string text = std::to_string(_major) + "." + std::to_string(_minor);
    // A revision is written only after a defined build, so build -1 with revision 4 gives just
    // major.minor.
    if (_build >= 0) {
        text += "." + std::to_string(_build);
        if (_revision >= 0) text += "." + std::to_string(_revision);
    }
    return text;
}

}  // namespace Brask
