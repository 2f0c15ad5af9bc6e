#pragma once

#include <string_view>

#include "platform/assets/AssetReference.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// A mesh and material pair that dresses the character or a tool; both are
// asset references, loaded where they are shown.
struct ModelAssets {
    Engine::AssetReference Mesh;
    Engine::AssetReference Material;

    // The object field {"_mesh": ..., "_material": ...}; missing gives empty references.
    static ModelAssets Read(const Engine::FieldReader& fields, std::string_view field);

    friend bool operator==(const ModelAssets&, const ModelAssets&) = default;
};

}  // namespace Tundralis
