/*
 * Writes the level records by hand as compact JSON, appending to the caller's string without
 * clearing it.
 */
#include "upgrades/ProgressablesProgressSerializable.h"

#include "platform/core/JsonText.h"

namespace Tundralis {

void ProgressablesProgressSerializable::AppendJson(std::string& out) const {
    out += "{\"_progressables\":[";
    bool first = true;
    for (const ProgressableProgressSerializable& entry : _progressables) {
        // The comma goes before every entry but the first, so an empty list gives [] and no comma
        // trails.
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        Engine::JsonText::AppendInteger(out, static_cast<int>(entry._id));
        out += ",\"_currentLevel\":";
        Engine::JsonText::AppendInteger(out, entry._currentLevel);
        out += '}';
    }
    out += "]}";
}

}  // namespace Tundralis
