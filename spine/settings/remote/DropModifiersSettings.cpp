/*
 * Turns the drop modifiers document into a flat list plus an index from scene and GUID to a
 * position in that list. The constructor reads the raw record through the document's As, resolves
 * each scene name, and builds the index only after the list is complete. Get then answers from the
 * index alone and never goes back to the JSON. Without a document both stay empty and every lookup
 * gives null.
 */
#include "spine/settings/remote/DropModifiersSettings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "spine/helpers/TryParse.h"

namespace Tundralis {

namespace {

// The document as read before the scene names are parsed.
struct DropModifierEntry {
    std::string scene;
    std::string objectGuid;
    int lastStateLastItemDropAddition = 0;
};

struct DropModifiersRecord {
    std::vector<DropModifierEntry> affectedObjects;
};

void ReadJson(const nlohmann::json& json, DropModifierEntry& entry) {
    if (!json.is_object()) throw std::runtime_error("a drop modifier must be an object");
    // The Tundralis:: prefix is needed: an unqualified call would find the ReadJson of this
    // unnamed namespace first and never reach the outer overloads. A missing or null member keeps
    // the entry's default.
    if (auto it = json.find("scene"); it != json.end() && !it->is_null()) Tundralis::ReadJson(*it, entry.scene);
    if (auto it = json.find("objectGuid"); it != json.end() && !it->is_null())
        Tundralis::ReadJson(*it, entry.objectGuid);
    if (auto it = json.find("lastStateLastItemDropAddition"); it != json.end() && !it->is_null())
        Tundralis::ReadJson(*it, entry.lastStateLastItemDropAddition);
}

void ReadJson(const nlohmann::json& json, DropModifiersRecord& record) {
    if (!json.is_object()) throw std::runtime_error("drop modifiers must be an object");
    auto list = json.find("affectedObjects");
    // A missing or null list is a valid empty record, so no fallback happens. The throws here and
    // in the entry reader reject the whole document instead, and As then reads the built-in
    // default.
    if (list == json.end() || list->is_null()) return;
    if (!list->is_array()) throw std::runtime_error("affectedObjects must be an array");
    for (const auto& item : *list) {
        DropModifierEntry entry;
        ReadJson(item, entry);
        record.affectedObjects.push_back(std::move(entry));
    }
}

}  // namespace

DropModifiersSettings::DropModifiersSettings(RemoteJsonDocument document) : _document(std::move(document)) {
    if (!_document.HasDocument()) return;
    for (const DropModifierEntry& entry : _document.As<DropModifiersRecord>().affectedObjects) {
        DropModifierSettings modifier;
        if (!TryParseScene(entry.scene, modifier.SceneValue)) {
            Brask::BraskLogger::LogError("Can't parse " + entry.scene + " enum value");
            // Set again so the result does not depend on what a failed parse left in the output.
            modifier.SceneValue = Scene::PersistentScene;
        }
        modifier.ObjectGuid = entry.objectGuid;
        modifier.LastStateLastItemDropAddition = entry.lastStateLastItemDropAddition;
        _affectedObjects.push_back(std::move(modifier));
    }
    // emplace keeps the position already stored: if entries 0 and 2 share scene and GUID, Get
    // returns entry 0, while entry 2 remains in AffectedObjects only.
    for (std::size_t i = 0; i < _affectedObjects.size(); ++i)
        _modifiersBySceneAndObjectGuid[_affectedObjects[i].SceneValue].emplace(_affectedObjects[i].ObjectGuid, i);
}

const DropModifierSettings* DropModifiersSettings::Get(Scene scene, std::string_view objectGuid) const {
    auto byScene = _modifiersBySceneAndObjectGuid.find(scene);
    if (byScene == _modifiersBySceneAndObjectGuid.end()) return nullptr;
    auto found = byScene->second.find(std::string(objectGuid));
    // The pointer refers into _affectedObjects, so it is valid only as long as this section keeps
    // that list.
    return found != byScene->second.end() ? &_affectedObjects[found->second] : nullptr;
}

}  // namespace Tundralis
