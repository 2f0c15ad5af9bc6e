/*
 * Writes the attempt counts as compact JSON by hand and reads them back through SavedRecordReader.
 */
#include "scavenges/ScavengesProgressSerializable.h"

#include <nlohmann/json.hpp>

#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

void ScavengesProgressSerializable::AppendJson(std::string& out) const {
    out += "{\"_scavenges\":[";
    bool first = true;
    for (const ScavengeProgressSerializable& entry : _scavenges) {
        // The member names are written in alphabetical order. An entry with count 2 and scene
        // value 4 becomes {"_attemptCount":2,"_scene":4}, with a comma in front from the second
        // entry on.
        out += first ? "{\"_attemptCount\":" : ",{\"_attemptCount\":";
        first = false;
        Engine::JsonText::AppendInteger(out, entry._attemptCount);
        out += ",\"_scene\":";
        // The scene is saved as its number, so renumbering Scene would change what existing saves
        // mean.
        Engine::JsonText::AppendInteger(out, static_cast<int>(entry._scene));
        out += '}';
    }
    out += "]}";
}

void ScavengesProgressSerializable::Read(const nlohmann::json& document) {
    using Reader = Brask::SavedRecordReader;
    _scavenges.clear();
    for (const nlohmann::json& entry : Reader::Array(document, "_scavenges"))
        _scavenges.push_back({static_cast<Scene>(Reader::Int(entry, "_scene")), Reader::Int(entry, "_attemptCount")});
}

}  // namespace Tundralis
