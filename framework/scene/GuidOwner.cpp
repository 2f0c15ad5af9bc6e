/*
 * Reads the text that Guid() returns unless a subclass overrides it.
 */
#include "framework/scene/GuidOwner.h"

#include "platform/core/FieldReader.h"

namespace Brask {

void GuidOwner::ReadFields(Engine::FieldReader& fields) { _guid = fields.String("_guid"); }

}  // namespace Brask
