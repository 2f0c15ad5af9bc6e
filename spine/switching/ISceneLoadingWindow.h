#pragma once

#include <string>

namespace Tundralis {

class SceneSwitchingModel;
class SettingsModel;

// The scene-loading window as the scene switch drives it (SceneLoadingWindow
// implements it).
class ISceneLoadingWindow {
public:
    virtual ~ISceneLoadingWindow() = default;
    // Resets progress and text and puts the scene's loading picture on the window.
    virtual void PreInit(const std::string& picture) = 0;
    // Binds the window to a new SceneLoadingWindowViewModel over both models.
    virtual void Init(SceneSwitchingModel& sceneSwitchingModel, SettingsModel& settingsModel) = 0;
};

}  // namespace Tundralis
