#pragma once

namespace Tundralis {

class ItemsSettings;

// The authoring check of the tool lists (gathering tools, then shovels):
// repeated ids and missing icons go to the engine's error log.
class ItemsSettingsValidator {
public:
    static void Validate(const ItemsSettings& settings);
};

}  // namespace Tundralis
