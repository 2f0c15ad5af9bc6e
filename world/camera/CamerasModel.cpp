/*
 * Reacts to scene activation by adding the UI's overlay cameras to the stack of each live base
 * camera in the active scene.
 */
#include "world/camera/CamerasModel.h"

#include <vector>

#include "platform/camera/Camera.h"
#include "spine/scenes/SceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

CamerasModel::CamerasModel(ScenesModel& scenesModel, Brask::UICore::UIModel& uiModel)
    : _scenesModel(&scenesModel), _uiModel(&uiModel) {
    _sceneActivated = Engine::Subscription(_scenesModel->SceneActivated, [this](Scene scene) { OnSceneActivated(scene); });
}

CamerasModel::~CamerasModel() { Dispose(); }

void CamerasModel::Dispose() { _sceneActivated.Reset(); }

// The scene argument is ignored; the cameras come from whichever context is active when the event
// arrives.
void CamerasModel::OnSceneActivated(Scene) {
    SceneContext* context = _scenesModel->ActiveSceneContext();
    if (context == nullptr) return;
    const std::vector<Engine::Ref<Engine::Camera>>& baseCameras = context->BaseCamerasData();
    if (baseCameras.empty()) return;
    // The facade is a scene component; at teardown it may go first.
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    // Read once per activation, so an overlay camera created afterwards is not stacked until
    // another activation.
    const std::vector<Engine::Camera*> overlays = ui->GetOverlayCameras();
    for (const Engine::Ref<Engine::Camera>& baseCamera : baseCameras) {
        Engine::Camera* camera = baseCamera.Get();
        // A base camera that is gone is skipped, and the remaining ones still get their overlays.
        if (camera == nullptr) continue;
        for (Engine::Camera* overlay : overlays)
            if (overlay != nullptr) camera->AddToCameraStack(*overlay);
    }
}

}  // namespace Tundralis::Gameplay
