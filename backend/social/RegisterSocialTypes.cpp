/*
 * Registers the server settings type under its type name and two persistent model steps, each a
 * callback that builds its model from what the holder already contains.
 */
#include "backend/social/RegisterSocialTypes.h"

#include <memory>

#include "backend/kit/ServerRecord.h"
#include "backend/social/PellumoSocialModel.h"
#include "backend/social/SocketControlModel.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/ads/PellumoModel.h"
#include "sdk/core/PellumoLogModel.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::PellumoSocial {

void RegisterSocialTypes(Engine::TypeRegistry& types) {
    types.Register<Korvane::Ormavel::Settings::ServerRecord>(Korvane::Ormavel::Settings::ServerRecord::kTypeName);

    RegisterPersistentModelStep(PersistentModelStep::Routine(
        "PellumoSocialModel", [](PersistentModelsHolder& holder, IGameStatesSwitcher& controller) {
            // These three may be null, which the model's constructor accepts; the controller comes
            // as a reference and is always present.
            auto* logger = holder.Get<Pellumo::PellumoSpace::PellumoLogModel>(true);
            auto* settings = holder.Get<SettingsModel>(true);
            auto* pellumo = holder.Get<PellumoModel>(true);
            return CreatedModel::Own(std::make_unique<Model::PellumoSocialModel>(logger, settings, &controller, pellumo));
        }));
    // Registered after the social model, since this step looks that model up in the holder.
    RegisterPersistentModelStep(
        PersistentModelStep::Routine("SocketControlModel", [](PersistentModelsHolder& holder, IGameStatesSwitcher&) {
            auto* social = holder.Get<Model::PellumoSocialModel>(true);
            // SocketControlModel takes the social model by reference, so without one the step
            // returns an empty CreatedModel and builds nothing.
            if (social == nullptr) return CreatedModel();
            return CreatedModel::Own(std::make_unique<Model::SocketControlModel>(*social));
        }));
}

}  // namespace Tundralis::PellumoSocial
