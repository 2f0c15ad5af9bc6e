/*
 * Passes one type registry to the social registration and then to the cloud save registration,
 * adding nothing itself.
 */
#include "backend/RegisterBackendTypes.h"

#include "backend/cloudsave/RegisterCloudSaveTypes.h"
#include "backend/social/RegisterSocialTypes.h"

namespace Tundralis {

void RegisterBackendTypes(Engine::TypeRegistry& types) {
    PellumoSocial::RegisterSocialTypes(types);
    CloudSave::RegisterCloudSaveTypes(types);
}

}  // namespace Tundralis
