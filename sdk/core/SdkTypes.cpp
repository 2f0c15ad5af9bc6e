#include "sdk/core/SdkTypes.h"

#include <memory>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/core/HelpRequestSettings.h"
#include "sdk/core/PellumoLogModel.h"
#include "sdk/core/PellumoServiceSettings.h"
#include "sdk/core/PellumoSupportModel.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"

namespace Pellumo {

void RegisterSdkTypes(Engine::TypeRegistry& registry) {
    registry.Register<PellumoSpace::PellumoServiceSettings, Engine::ScriptableObject>(
        PellumoSpace::PellumoServiceSettings::kTypeName);
    registry.Register<PellumoSpace::HelpRequestSettings, Engine::ScriptableObject>(
        PellumoSpace::HelpRequestSettings::kTypeName);

    // The SDK's persistent models, 10th and 12th of the start-up.
    using Holder = Tundralis::PersistentModelsHolder;
    using Controller = Tundralis::IGameStatesSwitcher;
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("PellumoLogModel", [](Holder&, Controller&) {
            return Tundralis::CreatedModel::Own(std::make_unique<PellumoSpace::PellumoLogModel>());
        }));
    Tundralis::RegisterPersistentModelStep(
        Tundralis::PersistentModelStep::Routine("PellumoSupportModel", [](Holder& holder, Controller&) {
            return Tundralis::CreatedModel::Own(
                PellumoSpace::PellumoSupportModel::FromPersistentModels(holder.EnumerateModels()));
        }));
}

}  // namespace Pellumo
