/*
 * Drives the start-up screen by binding three authored views to a view model. Init stores the view
 * model and lets its progress move the bar, while the version label is refreshed by polling in
 * Update. A support click is passed on to the view model. The views and the view model may each be
 * missing, so every use checks for null first.
 */
#include "hud/loading/GameLoadingWindow.h"

#include <string>
#include <utility>

#include "hud/loading/GameLoadingWindowViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

void GameLoadingWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_gameVersionLabel", _gameVersionLabel);
    fields.Reference("_supportButton", _supportButton);
}

// OnEnable clears the bar and label and hooks the button, so a button set after that has no click
// handler until the window is next enabled.
void GameLoadingWindow::SetViews(Engine::Image* progressImage, Engine::Text* gameVersionLabel,
                                 Brask::UICore::UIButton* supportButton) {
    _progressImage = progressImage;
    _gameVersionLabel = gameVersionLabel;
    _supportButton = supportButton;
}

void GameLoadingWindow::Init(GameLoadingModel& loadingModel) {
    Init(std::make_shared<GameLoadingWindowViewModel>(loadingModel));
}

void GameLoadingWindow::Init(std::shared_ptr<IGameLoadingWindowViewModel> viewModel) {
    // The same view model again keeps its bindings as they are.
    if (viewModel == _viewModel) return;
    // The parameter is moved from here, so the code below reads the member instead.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->CurrentProgress(), this, [this](const float& progress) {
        if (Engine::Image* bar = _progressImage.Get()) bar->SetFillAmount(progress);
    });
}

void GameLoadingWindow::OnEnable() {
    if (Engine::Image* bar = _progressImage.Get()) bar->SetFillAmount(0.0f);
    if (Engine::Text* label = _gameVersionLabel.Get()) label->SetText(std::string());
    // Paired with OnDisable, which removes the same object and method; without that, each further
    // enable would add another handler and one click would be handled several times.
    if (Brask::UICore::UIButton* button = _supportButton.Get())
        button->onClick().AddListener({this, &GameLoadingWindow::HandleSupportButtonClick});
}

void GameLoadingWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _supportButton.Get())
        button->onClick().RemoveListener({this, &GameLoadingWindow::HandleSupportButtonClick});
}

void GameLoadingWindow::Update() {
    Engine::Text* label = _gameVersionLabel.Get();
    if (_viewModel == nullptr || label == nullptr) return;
    // The SDK may finish starting at any frame; a label already right is left alone.
    const std::string& version = _viewModel->GameVersion();
    if (label->GetText() != version) label->SetText(version);
}

// A click that comes before Init has given a view model does nothing.
void GameLoadingWindow::HandleSupportButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleSupportButtonClick();
}

}  // namespace Tundralis::UI
