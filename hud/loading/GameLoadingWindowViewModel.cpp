/*
 * Adapts the loading model for the start-up screen: progress events are copied into a reactive
 * property, support clicks go straight to the model, and the version is read from the SDK on each
 * call. The model is held by reference, so it must outlive the calls made through it.
 */
#include "hud/loading/GameLoadingWindowViewModel.h"

#include "sdk/core/Pellumo.h"
#include "spine/loading/GameLoadingModel.h"

namespace Tundralis::UI {

GameLoadingWindowViewModel::GameLoadingWindowViewModel(GameLoadingModel& loadingModel)
    : _loadingModel(loadingModel),
      _progressChanged(loadingModel.ProgressChanged, [this](float progress) { _currentProgress.SetValue(progress); }) {}

GameLoadingWindowViewModel::~GameLoadingWindowViewModel() = default;

// Returned by reference, so the empty fallback is a static that outlives the call.
const std::string& GameLoadingWindowViewModel::GameVersion() const {
    static const std::string notYetKnown;
    // The SDK fills the version in during its start-up.
    return Pellumo::Pellumo::initialized() ? Pellumo::Pellumo::appVersion() : notYetKnown;
}

void GameLoadingWindowViewModel::HandleSupportButtonClick() { _loadingModel.ShowSupportPage(); }

// The last progress value stays readable.
void GameLoadingWindowViewModel::Dispose() { _progressChanged.Reset(); }

}  // namespace Tundralis::UI
