#include "backend/RegisterBackendTypes.h"

#include "backend/cloudsave/RegisterCloudSaveTypes.h"

namespace Tundralis {

void RegisterBackendTypes(Engine::TypeRegistry& types) { CloudSave::RegisterCloudSaveTypes(types); }

}  // namespace Tundralis
