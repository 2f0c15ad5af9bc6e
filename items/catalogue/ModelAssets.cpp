/*
 * Reads a mesh and material pair from one nested object of a settings record.
 */
#include "items/catalogue/ModelAssets.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

ModelAssets ModelAssets::Read(const Engine::FieldReader& fields, std::string_view field) {
    ModelAssets assets;
    // An absent field returns here, before Child is asked for it, leaving both references
    // default-made.
    if (!fields.Has(field)) return assets;
    const Engine::FieldReader child = fields.Child(field);
    assets.Mesh = Engine::AssetReference::Read(child, "_mesh");
    assets.Material = Engine::AssetReference::Read(child, "_material");
    return assets;
}

}  // namespace Tundralis
