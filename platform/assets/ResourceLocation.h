#pragma once

#include <string>
#include <vector>

#include "platform/assets/AssetKind.h"

namespace Engine {

// Where and how one catalogue entry is loaded, answered by location queries.
struct ResourceLocation {
    std::string PrimaryKey;    // the address
    std::string Guid;          // lower case; empty when the entry has none
    std::string InternalId;    // the file, relative to the content root
    std::string ProviderId;    // e.g. "Engine.SceneProvider"
    std::string ResourceType;  // "Template", "Text", "Scene" or a registered class name
    AssetKind Kind = AssetKind::Settings;
    std::vector<std::string> Labels;

    bool IsScene() const { return Kind == AssetKind::Scene; }
};

}  // namespace Engine
