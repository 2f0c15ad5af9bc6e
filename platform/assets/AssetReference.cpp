/*
 * Takes the field's string as the key without looking it up.
 */
#include "platform/assets/AssetReference.h"

#include "platform/core/FieldReader.h"

namespace Engine {

AssetReference AssetReference::Read(const FieldReader& fields, std::string_view field) {
    return AssetReference(fields.String(field));
}

}  // namespace Engine
