#include "scavenges/ui/ScavengeMapWindow.h"

#include <utility>

#include "hud/UIModelPersistentAdapter.h"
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
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    if (ui == nullptr) return;
    IModelsHolder* holder = &models;
    ui->ShowWindow<ScavengeMapWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [holder, wasButtonHintActive, overrideHintScavengeScene](ScavengeMapWindow* window) {
            if (window == nullptr) return;
            window->Init(std::make_shared<ScavengeMapWindowViewModel>(*holder, wasButtonHintActive, overrideHintScavengeScene));
        });
}

void ScavengeMapWindow::Init(std::shared_ptr<IScavengeMapWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    for (const auto& view : _locationViews)
        if (ScavengeMapLocationView* live = view.Get()) live->GetGameObject()->SetActive(false);
    for (const auto& line : _pathLines)
        if (Engine::GameObject* live = line.Get()) live->SetActive(false);
    if (_viewModel == nullptr) return;
    const auto& locations = _viewModel->LocationViewModels();
    for (size_t i = 0; i < locations.size() && i < _locationViews.size(); ++i) {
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
    if (Brask::UICore::UIButton* button = _backButton.Get()) {
        _back = Brask::UICore::UIButtonEvent::Action(this, &ScavengeMapWindow::OnBackClicked);
        button->onClick().AddListener(_back);
    }
}

void ScavengeMapWindow::OnDisable() {
    if (Brask::UICore::UIButton* button = _backButton.Get()) button->onClick().RemoveListener(_back);
    Window::OnDisable();
}

}  // namespace Tundralis
