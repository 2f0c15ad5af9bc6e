#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "spine/scenes/Scene.h"
#include "spine/settings/remote/DropModifierSettings.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Drop changes per scene and destructible ("dropModifiers": {"affectedObjects":
// [{"scene", "objectGuid", "lastStateLastItemDropAddition"}]}). The remote
// settings provider parses its document once; the entries are indexed by
// scene and GUID when the section is built, the first of equal keys winning.
class DropModifiersSettings {
public:
    explicit DropModifiersSettings(RemoteJsonDocument document);

    const RemoteJsonDocument& Document() const { return _document; }
    const std::vector<DropModifierSettings>& AffectedObjects() const { return _affectedObjects; }
    // The change for the destructible, or null.
    const DropModifierSettings* Get(Scene scene, std::string_view objectGuid) const;


private:
    RemoteJsonDocument _document;
    std::vector<DropModifierSettings> _affectedObjects;
    std::unordered_map<Scene, std::unordered_map<std::string, std::size_t>> _modifiersBySceneAndObjectGuid;
};

}  // namespace Tundralis
