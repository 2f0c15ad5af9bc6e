/*
 * Fills both reference lists; a derived context that overrides ReadFields must call this one to
 * have them filled.
 */
#include "spine/scenes/SceneContext.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void SceneContext::ReadFields(Engine::FieldReader& fields) {
    fields.References("_objectsToPrewarmShaders", _objectsToPrewarmShaders);
    fields.References("_baseCamerasData", _baseCamerasData);
}

}  // namespace Tundralis
