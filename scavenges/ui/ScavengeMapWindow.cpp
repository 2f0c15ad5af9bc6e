/*
 * Shows the scavenge map and pairs the view model's locations with authored views and path lines
 * by index. Both Open overloads and the facade screen lead to the same ShowWindow call, whose
 * callback builds the view model and hands it to Init. Init first clears the authored layout and
 * then switches on what the list needs. The back button goes through the view model, which asks
 * the UI to hide the window.
 */
#include "scavenges/ui/ScavengeMapWindow.h"

#include <any>
#include <utility>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/ScavengeMapRequest.h"
#include "hud/facade/UIFacadeModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "scavenges/ui/ScavengeMapWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

void ScavengeMapWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.References("_locationViews", _locationViews);
    fields.References("_pathLines", _pathLines);
    fields.Reference("_backButton", _backButton);
}

void ScavengeMapWindow::Open(IModelsHolder& models, bool wasButtonHintActive, ScavengeType overrideHintScavengeScene) {
    // The fixed flag is wrapped as a function so that both overloads share one path.
    Open(models, [wasButtonHintActive] { return wasButtonHintActive; }, overrideHintScavengeScene, nullptr);
}

void ScavengeMapWindow::Open(IModelsHolder& models, std::function<bool()> wasButtonHintActive,
                             ScavengeType overrideHintScavengeScene, std::function<void()> created) {
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    if (ui == nullptr) return;
    // The callback holds the address of the models holder, not a copy, so the holder must still
    // exist when the window is made.
    IModelsHolder* holder = &models;
    ui->ShowWindow<ScavengeMapWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [holder, wasButtonHintActive = std::move(wasButtonHintActive), overrideHintScavengeScene,
         created = std::move(created)](ScavengeMapWindow* window) {
            if (window == nullptr) return;
            // An empty function counts as not hinting. The answer is taken before the view model
            // is built, because its constructor wants a plain bool.
            const bool hinting = wasButtonHintActive && wasButtonHintActive();
            window->Init(std::make_shared<ScavengeMapWindowViewModel>(*holder, hinting, overrideHintScavengeScene));
            if (created) created();
        });
}

void ScavengeMapWindow::RegisterScreen() {
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        UI::ScavengeMapRequest asked;
        // The pointer form of any_cast yields null instead of throwing when the arguments hold
        // another type or nothing; the request's default values are then used.
        if (const auto* given = std::any_cast<UI::ScavengeMapRequest>(&request.arguments)) asked = *given;
        Open(models, asked.wasButtonHintActive, asked.overrideHintScavengeScene, asked.created);
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
        Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
        return ui != nullptr && ui->HasWindow<ScavengeMapWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::ScavengeMap, std::move(opener));
}

void ScavengeMapWindow::Init(std::shared_ptr<IScavengeMapWindowViewModel> viewModel) {
    // The argument is moved from here, so the rest of the method has to read the member.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // Views and lines are all hidden first, so those with no matching location stay hidden, also
    // when Init runs again with a shorter list.
    for (const auto& view : _locationViews)
        if (ScavengeMapLocationView* live = view.Get()) live->GetGameObject()->SetActive(false);
    for (const auto& line : _pathLines)
        if (Engine::GameObject* live = line.Get()) live->SetActive(false);
    if (_viewModel == nullptr) return;
    const auto& locations = _viewModel->LocationViewModels();
    // Location i uses view i and line i. With three locations and two views the third is left out;
    // a missing line or view at an index doesn't stop the other from being set.
    for (size_t i = 0; i < locations.size() && i < _locationViews.size(); ++i) {
        // The line follows the unlocked state, while the view below is shown for a locked place
        // too, in its locked look.
        if (i < _pathLines.size())
            if (Engine::GameObject* line = _pathLines[i].Get()) line->SetActive(locations[i]->IsUnlocked());
        if (ScavengeMapLocationView* view = _locationViews[i].Get()) {
            view->GetGameObject()->SetActive(true);
            view->Init(locations[i], this);
        }
    }
}

void ScavengeMapWindow::OnBackClicked() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}

void ScavengeMapWindow::OnEnable() {
    Window::OnEnable();
    _back.Listen(_backButton.Get(), {this, &ScavengeMapWindow::OnBackClicked});
}

void ScavengeMapWindow::OnDisable() {
    // Undone in the reverse order of OnEnable: the click listening ends before the base window is
    // disabled.
    _back.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis
