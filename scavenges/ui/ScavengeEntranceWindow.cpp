/*
 * Opens, fills and runs the scavenge entrance window. Open finds the UI through the models holder,
 * shows the window and gives it a new view model through Init. Init writes the fixed values into
 * the widgets once, while the fuel state is subscribed to and swaps the two start buttons. Clicks
 * go back to the view model, which decides what they do.
 */
#include "scavenges/ui/ScavengeEntranceWindow.h"

#include <string>
#include <utility>

#include "hud/UIModelPersistentAdapter.h"
#include "hud/bar/ResourcesPanelView.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "scavenges/ui/ScavengeEntranceWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

void ScavengeEntranceWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_icon", _icon);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_startButtonInactive", _startButtonInactive);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_startButtonComponent", _startButtonComponent);
    fields.Reference("_startButtonComponentInactive", _startButtonComponentInactive);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_resourcesPanelView", _resourcesPanelView);
    fields.Reference("_levelkUpText", _levelkUpText);
}

// Gets the UI from the persistent adapter; if the adapter or its UI is missing, no window is shown
// and no view model is built.
void ScavengeEntranceWindow::Open(ScavengeType type, IModelsHolder& models) {
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    if (ui == nullptr) return;
    // The callback captures this pointer, so the models must still be alive when ShowWindow runs
    // it and as long as the view model uses them.
    IModelsHolder* holder = &models;
    ui->ShowWindow<ScavengeEntranceWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                           [type, holder](ScavengeEntranceWindow* window) {
                                               if (window == nullptr) return;
                                               window->Init(std::make_shared<ScavengeEntranceWindowViewModel>(type, *holder));
                                           });
}

void ScavengeEntranceWindow::Init(std::shared_ptr<IScavengeEntranceWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // Fuel can change while the window is open, so this value is subscribed to, unlike the texts
    // and icons below, which are read once.
    Subscribe(&_viewModel->HasEnoughFuel(), this, [this](const bool& enough) { SetStartButtonActive(enough); });
    if (Engine::Text* title = _title.Get()) title->SetText(_viewModel->TitleText());
    if (Engine::Image* icon = _icon.Get()) icon->SetSprite(_viewModel->Icon());
    const std::string cost = std::to_string(_viewModel->Cost());
    // Both start buttons get the same price, so swapping them changes only which one is shown.
    if (CostButtonComponent* component = _startButtonComponent.Get()) component->Init(cost, _viewModel->FuelIcon());
    if (CostButtonComponent* component = _startButtonComponentInactive.Get())
        component->Init(cost, _viewModel->FuelIcon());
    DrawItems();
    if (UI::ResourcesPanelView* panel = _resourcesPanelView.Get())
        if (auto bar = _viewModel->ResourcesPanelViewModel()) panel->Init(bar, *this);
    if (Engine::Text* note = _levelkUpText.Get()) {
        note->SetText(_viewModel->LevelUpText());
        note->GetGameObject()->SetActive(_viewModel->IsLevelUpShown());
    }
}

// Exactly one twin is meant to be visible: true shows the normal button, false the inactive one.
void ScavengeEntranceWindow::SetStartButtonActive(bool hasEnoughFuel) {
    if (Brask::UICore::UIButton* button = _startButton.Get()) button->GetGameObject()->SetActive(hasEnoughFuel);
    if (Brask::UICore::UIButton* button = _startButtonInactive.Get()) button->GetGameObject()->SetActive(!hasEnoughFuel);
}

// Needs a view model, which Init has checked. Existing views are refilled, missing ones created
// and surplus ones hidden. With 3 views and 5 rewards, the first loop fills 0 to 2 and the second
// makes 3 and 4; a later call with 2 rewards hides 2 to 4.
void ScavengeEntranceWindow::DrawItems() {
    const auto& rewards = _viewModel->ItemIconBackgroundPairs();
    size_t i = 0;
    for (; i < rewards.size() && i < _items.size(); ++i)
        if (ItemDisplayComponent* item = _items[i].Get()) {
            item->Init(rewards[i]);
            item->GetGameObject()->SetActive(true);
        }
    // Carries on from the index where the first loop stopped, so it runs only when there are more
    // rewards than views.
    for (; i < rewards.size() && _itemPrototype != nullptr; ++i) {
        Engine::RectTransform* holder = _itemsHolder.Get();
        Engine::GameObject* made =
            Engine::Runtime::Current().Instantiate(*_itemPrototype, holder != nullptr ? holder->GetTransform() : nullptr);
        auto* item = made != nullptr ? made->GetComponent<ItemDisplayComponent>() : nullptr;
        // The same template is used for every remaining reward, so one without the component ends
        // the loop.
        if (item == nullptr) break;
        _items.emplace_back(item);
        item->Init(rewards[i]);
        made->SetActive(true);
    }
    // Hidden views stay in _items, ready for the first loop of a later call.
    for (size_t k = rewards.size(); k < _items.size(); ++k)
        if (ItemDisplayComponent* item = _items[k].Get()) item->GetGameObject()->SetActive(false);
}

void ScavengeEntranceWindow::OnStartClicked() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

// Inactive describes the look only: this button still takes clicks, and the view model answers by
// offering more fuel.
void ScavengeEntranceWindow::OnStartInactiveClicked() {
    if (_viewModel != nullptr) _viewModel->HandleStartInactiveButtonClick();
}

void ScavengeEntranceWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void ScavengeEntranceWindow::OnEnable() {
    Window::OnEnable();
    _start.Listen(_startButton.Get(), {this, &ScavengeEntranceWindow::OnStartClicked});
    _startInactive.Listen(_startButtonInactive.Get(), {this, &ScavengeEntranceWindow::OnStartInactiveClicked});
    _close.Listen(_closeButton.Get(), {this, &ScavengeEntranceWindow::OnCloseClicked});
}

// Stops the three listeners before the base class is disabled, the reverse of OnEnable.
void ScavengeEntranceWindow::OnDisable() {
    _start.Stop();
    _startInactive.Stop();
    _close.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis
