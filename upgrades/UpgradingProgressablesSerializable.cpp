/*
 * Writes the running progressable upgrades as compact JSON, appended directly to the caller's
 * text.
 */
#include "upgrades/UpgradingProgressablesSerializable.h"

#include "platform/core/JsonText.h"

namespace Tundralis {

void UpgradingProgressablesSerializable::AppendJson(std::string& out) const {
    out += "{\"_progressables\":[";
    bool first = true;
    for (const UpgradingProgressableSerializable& record : _progressables) {
        // The comma goes before every record but the first, so an empty list gives
        // {"_progressables":[]}.
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        // Saved as the enum's number, so renumbering ProgressableId would make old records point
        // at other progressables.
        Engine::JsonText::AppendInteger(out, static_cast<int>(record.Id()));
        out += ",\"_targetLevel\":";
        Engine::JsonText::AppendInteger(out, record.TargetLevel());
        out += ",\"_doneTime\":";
        Engine::JsonText::AppendInteger(out, record.DoneTime());
        out += record.IsDone() ? ",\"_isDone\":true}" : ",\"_isDone\":false}";
    }
    out += "]}";
}

}  // namespace Tundralis
