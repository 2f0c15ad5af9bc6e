/*
 * Gives settings assets an empty default read and has the catalogue resolve the assets their
 * fields name.
 */
#include "platform/assets/ScriptableObject.h"

#include "platform/assets/AssetCatalogue.h"

namespace Engine {

void ScriptableObject::ReadFields(FieldReader&) {}

Object* ScriptableObject::ResolveAsset(const FieldReader& fields, std::string_view field, const std::string& key) {
    return AssetCatalogue::LoadDependency(fields, field, key);
}

}  // namespace Engine
