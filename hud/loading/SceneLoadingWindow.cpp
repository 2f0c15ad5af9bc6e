/*
 * Shows the progress of a scene switch. PreInit clears what an earlier switch left behind and sets
 * the art, and Init binds the bar and the hint text to a view model. Both PreInit and the progress
 * binding move the bar through SetLoadingProgress. Each view may be missing, in which case its
 * part is skipped.
 */
#include "hud/loading/SceneLoadingWindow.h"

#include <utility>

#include "hud/loading/SceneLoadingWindowViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tundralis::UI {

void SceneLoadingWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_locationArt", _locationArt);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_loadingText", _loadingText);
}

void SceneLoadingWindow::SetViews(Engine::Image* locationArt, Engine::Image* progressImage, Engine::Text* loadingText) {
    _locationArt = locationArt;
    _progressImage = progressImage;
    _loadingText = loadingText;
}

void SceneLoadingWindow::PreInit(const std::string& picture) {
    SetLoadingProgress(0.0f);
    if (Engine::Text* text = _loadingText.Get()) text->SetText(std::string());
    // Checked only after the bar and text are cleared, so a scene without art still starts from an
    // empty bar and no text.
    if (picture.empty()) return;
    if (Engine::Image* art = _locationArt.Get()) art->SetSprite(picture);
}

void SceneLoadingWindow::Init(SceneSwitchingModel& sceneSwitchingModel, SettingsModel& settingsModel) {
    Init(std::make_shared<SceneLoadingWindowViewModel>(sceneSwitchingModel, settingsModel));
}

void SceneLoadingWindow::Init(std::shared_ptr<ISceneLoadingWindowViewModel> viewModel) {
    // The same view model again keeps its bindings as they are.
    if (viewModel == _viewModel) return;
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Null is accepted: the window then has no view model and nothing to subscribe to.
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->CurrentProgress(), this, [this](const float& progress) { SetLoadingProgress(progress); });
    // The view is looked up at each change, not captured once, so the binding copes with a label
    // that is missing.
    Subscribe(_viewModel->CurrentLoadingText(), this, [this](const std::string& loadingText) {
        if (Engine::Text* text = _loadingText.Get()) text->SetText(loadingText);
    });
}

void SceneLoadingWindow::SetLoadingProgress(float progress) {
    if (Engine::Image* bar = _progressImage.Get()) bar->SetFillAmount(progress);
}

}  // namespace Tundralis::UI
