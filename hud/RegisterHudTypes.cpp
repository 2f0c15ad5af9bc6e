#include "hud/RegisterHudTypes.h"

#include <memory>
#include <vector>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/loading/GameEndWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/PersistentModelStep.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

namespace {

// The facade the persistent scene carries; without one the model is not
// created and the holder's count check names it.
CreatedModel CreateUIModelAdapter(PersistentModelsHolder&, IGameStatesSwitcher&) {
    const std::vector<Brask::UICore::UIModel*> found =
        Engine::Runtime::Current().FindObjectsOfType<Brask::UICore::UIModel>();
    if (found.empty()) return CreatedModel();
    if (found.size() > 1)
        Engine::Log::Warning("More than one UIModel in the loaded scenes; the first one found is used.");
    return CreatedModel::Own(std::make_unique<UIModelPersistentAdapter>(*found.front()));
}

}  // namespace

void RegisterHudTypes(Engine::TypeRegistry& types) {
    using Brask::UICore::UIEntity;
    using Brask::UICore::Window;
    using Engine::Component;
    types.Register<GameLoadingWindow>("Tundralis.UI.GameLoadingWindow");
    types.Register<SceneLoadingWindow>("Tundralis.UI.SceneLoadingWindow");
    types.Register<GameEndWindow>("Tundralis.UI.GameEndWindow");

    RegisterPersistentModelStep(PersistentModelStep::Sync("UIModel", CreateUIModelAdapter));
}

}  // namespace Tundralis::UI
