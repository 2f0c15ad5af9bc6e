/*
 * Turns the scene switch's events into the progress and hint text that the loading screen shows.
 * The hints are copied from the settings once, at construction, and each text event then steps one
 * further through that copy.
 */
#include "hud/loading/SceneLoadingWindowViewModel.h"

#include "spine/scenes/SceneLoadingTextsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"

namespace Tundralis::UI {

namespace {
std::vector<std::string> LoadingTexts(const SettingsModel& settingsModel) {
    const SceneLoadingTextsSettings* texts = settingsModel.Local().SceneLoadingTextsSettings();
    // No asset gives a list of one default text, while an asset with an empty list passes through
    // and is handled by the constructor.
    if (texts == nullptr) return {SceneLoadingWindowViewModel::DefaultLoadingText};
    return texts->LoadingTexts();
}
}  // namespace

// The first text is picked from _sceneLoadingTexts, so that member must stay declared before
// _currentLoadingText.
SceneLoadingWindowViewModel::SceneLoadingWindowViewModel(SceneSwitchingModel& sceneSwitchingModel,
                                                         SettingsModel& settingsModel)
    : _sceneLoadingTexts(LoadingTexts(settingsModel)),
      _currentLoadingText(_sceneLoadingTexts.empty() ? std::string(EmptyListLoadingText) : _sceneLoadingTexts.front()),
      _progressChanged(sceneSwitchingModel.ProgressChanged,
                       [this](float progress) { _currentProgress.SetValue(progress); }),
      _loadingTextChanged(sceneSwitchingModel.LoadingTextChanged, [this] { OnLoadingTextChanged(); }),
      _switchingCompleted(sceneSwitchingModel.SwitchingCompleted, [this] { _currentProgress.SetValue(1.0f); }) {}

SceneLoadingWindowViewModel::~SceneLoadingWindowViewModel() = default;

// With three hints the first is shown from the start, two events bring up the second and third,
// and a further event finds 2 + 1 >= 3 and changes nothing.
void SceneLoadingWindowViewModel::OnLoadingTextChanged() {
    // The last hint stays up however long the switch takes.
    if (_sceneLoadingTexts.empty() || _currentIndex + 1 >= _sceneLoadingTexts.size()) return;
    ++_currentIndex;
    _currentLoadingText.SetValue(_sceneLoadingTexts[_currentIndex]);
}

void SceneLoadingWindowViewModel::Dispose() {
    _progressChanged.Reset();
    _loadingTextChanged.Reset();
    _switchingCompleted.Reset();
    _currentIndex = 0;
}

}  // namespace Tundralis::UI
