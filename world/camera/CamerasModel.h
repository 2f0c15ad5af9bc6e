#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "spine/scenes/Scene.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ScenesModel;
}

namespace Tundralis::Gameplay {

// Stacks the UI camera on every base camera of each scene that becomes
// active, so the UI renders over the scene. Persistent; no saved data.
class CamerasModel final : public ModelBase, public Brask::IDisposable {
public:
    CamerasModel(ScenesModel& scenesModel, Brask::UICore::UIModel& uiModel);
    ~CamerasModel() override;

    // Stops following scene activations; a second call does nothing.
    void Dispose() override;

private:
    void OnSceneActivated(Scene scene);

    ScenesModel* _scenesModel;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    Engine::Subscription _sceneActivated;
};

}  // namespace Tundralis::Gameplay
