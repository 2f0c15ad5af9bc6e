/*
 * Turns the record of last shown objects into JSON text and back. AppendJson builds the text by
 * hand, and Read takes the same member names from a parsed document, so a renamed member must
 * change in both.
 */
#include "scavenges/LastShownScavengesObjectsSerializable.h"

#include <nlohmann/json.hpp>

#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

void LastShownScavengesObjectsSerializable::AppendJson(std::string& out) const {
    using Engine::JsonText;
    // One scene 5 with group "a" at index 2 gives
    // {"_scavenges":[{"_groups":[{"_groupGuid":"a","_index":2}],"_scene":5}]}.
    out += "{\"_scavenges\":[";
    bool firstScene = true;
    for (const LastShownScavengeObjects& scene : _scavenges) {
        // The comma goes in front of each entry but the first, so an empty list stays a valid [].
        out += firstScene ? "{\"_groups\":[" : ",{\"_groups\":[";
        firstScene = false;
        bool firstGroup = true;
        for (const LastShownGroupObject& group : scene._groups) {
            out += firstGroup ? "{\"_groupGuid\":" : ",{\"_groupGuid\":";
            firstGroup = false;
            JsonText::AppendString(out, group._groupGuid, JsonText::BrokenUtf8::PerSequence);
            out += ",\"_index\":";
            JsonText::AppendInteger(out, group._index);
            out += '}';
        }
        out += "],\"_scene\":";
        JsonText::AppendInteger(out, static_cast<int>(scene._scene));
        out += '}';
    }
    out += "]}";
}

void LastShownScavengesObjectsSerializable::Read(const nlohmann::json& document) {
    using Reader = Brask::SavedRecordReader;
    // Cleared before parsing, so a throw midway leaves just the scenes read before the bad one.
    _scavenges.clear();
    for (const nlohmann::json& entry : Reader::Array(document, "_scavenges")) {
        LastShownScavengeObjects scene;
        for (const nlohmann::json& group : Reader::Array(entry, "_groups")) {
            const nlohmann::json& guid = Reader::Member(group, "_groupGuid");
            if (!guid.is_string()) throw Reader::NotRecord("'_groupGuid' is no text");
            scene._groups.push_back({guid.get<std::string>(), Reader::Int(group, "_index")});
        }
        scene._scene = static_cast<Scene>(Reader::Int(entry, "_scene"));
        _scavenges.push_back(std::move(scene));
    }
}

}  // namespace Tundralis
