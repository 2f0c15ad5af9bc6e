/*
 * Shows the expedition window and connects its widgets to a view model. Open asks the UI model for
 * the window and gives it a view model once it is created; Init then subscribes to the start and
 * fuel states and fills the requirement lines, rewards, title, price, radar and characters. Clicks
 * are passed on to the view model, and closing also invokes an event channel. The fill helpers
 * read the view model unchecked, so they may run only after Init has found one.
 */
#include "expeditions/ui/ExpeditionsNavigationWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "expeditions/ui/ExpeditionsNavigationWindowViewModel.h"
#include "framework/TextFormat.h"
#include "framework/channels/VoidEventChannelSO.h"
#include "hud/HolderModels.h"
#include "hud/UIModelPersistentAdapter.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::Gameplay {

namespace {

// Gives null when the prototype is missing, when nothing was made, or when the made object lacks
// the wanted component on itself.
template <typename View>
View* MakeView(const Engine::Template* prototype, Engine::RectTransform* container) {
    if (prototype == nullptr) return nullptr;
    Engine::GameObject* made =
        Engine::Runtime::Current().Instantiate(*prototype, container != nullptr ? container->GetTransform() : nullptr);
    return made != nullptr ? made->GetComponent<View>() : nullptr;
}

// Reuses the views made so far, makes the missing ones and deactivates the surplus.
template <typename View, typename Items, typename Bind>
void Lay(const Items& items, std::vector<Engine::Ref<View>>& views, const Engine::Template* prototype,
         Engine::RectTransform* container, Bind bind) {
    // Runs over the longer of the two lists: with two items and three views the third view is
    // switched off, and with three items and one view two more are made.
    const size_t count = std::max(items.size(), views.size());
    for (size_t i = 0; i < count; ++i) {
        if (i >= items.size()) {
            if (View* view = views[i].Get()) view->GetGameObject()->SetActive(false);
            continue;
        }
        // A failed creation still takes a slot, so view i keeps matching item i. That slot stays
        // empty on later passes.
        if (i >= views.size()) views.emplace_back(MakeView<View>(prototype, container));
        if (View* view = views[i].Get()) bind(*view, items[i]);
    }
}

}  // namespace

void ExpeditionsNavigationWindow::Open(IModelsHolder& models, std::function<void()> onBeforeEnter) {
    auto* adapter = UI::FindHolderModel<UI::UIModelPersistentAdapter>(models);
    Brask::UICore::UIModel* ui = adapter != nullptr ? adapter->GetUIModel() : nullptr;
    // A second request while the window exists is dropped, together with its callback.
    if (ui == nullptr || ui->HasWindow<ExpeditionsNavigationWindow>()) return;
    // The callback below keeps this raw pointer, so the holder must still be alive when the window
    // is delivered.
    IModelsHolder* holder = &models;
    ui->ShowWindow<ExpeditionsNavigationWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [holder, callback = std::move(onBeforeEnter)](ExpeditionsNavigationWindow* window) {
            if (window != nullptr) window->Init(std::make_shared<ExpeditionsNavigationWindowViewModel>(*holder, callback));
        });
}

void ExpeditionsNavigationWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_priceLabel", _priceLabel);
    _redColor = fields.ColorValue("_redColor", _redColor);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_title", _title);
    fields.Reference("_npcToSave", _npcToSave);
    _requirementItem = fields.TemplateRef("_requirementItem");
    fields.Reference("_requirementItemContainer", _requirementItemContainer);
    fields.Reference("_requirementsScrollRect", _requirementsScrollRect);
    _rewardItem = fields.TemplateRef("_rewardItem");
    fields.Reference("_rewardItemContainer", _rewardItemContainer);
    fields.Reference("_rewardsScrollRect", _rewardsScrollRect);
    fields.Reference("_navigationRadarView", _navigationRadarView);
    fields.Reference("_npcView", _npcView);
    // The same asset the tasks' settings load, so a close reaches their listeners.
    const std::string channel = fields.String("_hideWindowEventChannel");
    // An empty channel name skips the catalogue altogether. If no asset is loaded the channel
    // pointer stays as it was, and closing then informs only the view model unless a channel was
    // set by hand.
    Engine::AssetCatalogue* catalogue = channel.empty() ? nullptr : Engine::AssetCatalogue::TryCurrent();
    if (catalogue != nullptr) {
        _hideWindowEventChannelHandle = catalogue->LoadAsset<VoidEventChannelSO>(channel);
        if (_hideWindowEventChannelHandle.IsValid())
            _hideWindowEventChannel = _hideWindowEventChannelHandle.ResultAs<VoidEventChannelSO>();
    }
}

void ExpeditionsNavigationWindow::Init(std::shared_ptr<IExpeditionsNavigationWindowViewModel> viewModel) {
    // Must come first, since everything below reads the stored view model and not the parameter,
    // which has been moved from.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // Both states lead to the same method, which reads the two values afresh. The price colour and
    // the look of the start button are set only through these subscriptions.
    Subscribe<bool>(&_viewModel->CanStartExpedition(), this, [this](const bool&) { SetPriceState(); });
    Subscribe<bool>(&_viewModel->IsEnoughFuel(), this, [this](const bool&) { SetPriceState(); });
    SetRequiredItems();
    SetRewardItems();
    SetExpeditionInfo();
    RefreshStartButton();
    // The radar's object is activated before it is initialised; without a radar view model it is
    // left as it was.
    if (ExpeditionRadarView* radar = _navigationRadarView.Get(); radar != nullptr && _viewModel->RadarViewModel() != nullptr) {
        radar->GetGameObject()->SetActive(true);
        radar->Init(*_viewModel->RadarViewModel(), *this);
    }
    if (ExpeditionNpcView* npcs = _npcView.Get(); npcs != nullptr && _viewModel->NpcViewModel() != nullptr)
        npcs->Init(*_viewModel->NpcViewModel());
}

void ExpeditionsNavigationWindow::SetPriceState() {
    // Reads two separate states: the price can be white for enough fuel while the button still
    // shows that the start is not possible.
    if (_viewModel == nullptr) return;
    if (Engine::Text* price = _priceLabel.Get())
        price->SetColor(_viewModel->IsEnoughFuel().Value() ? Engine::Color::White() : _redColor);
    if (Brask::UICore::UIButtonWithVisuals* start = _startButton.Get())
        start->ToggleVisualState(_viewModel->CanStartExpedition().Value());
}

void ExpeditionsNavigationWindow::SetRequiredItems() {
    const auto& lines = _viewModel->RequirementLines();
    // The inner callback lets a line refresh the price text. It captures this window by raw
    // pointer, so it must not be called after the window is gone.
    Lay(lines, _requirementItems, _requirementItem, _requirementItemContainer.Get(),
        [this](ExpeditionRequirementItemView& view, const auto& line) { view.Init(line, [this] { RefreshStartButton(); }); });
    // Four lines stay fixed and the fifth turns scrolling on.
    if (Engine::ScrollRect* scroll = _requirementsScrollRect.Get())
        scroll->SetEnabled(static_cast<int>(lines.size()) > RequirementCountToEnableScrollRect);
}

void ExpeditionsNavigationWindow::SetRewardItems() {
    const auto& rewards = _viewModel->RewardItems();
    Lay(rewards, _rewards, _rewardItem, _rewardItemContainer.Get(),
        [](ExpeditionRewardItemView& view, const auto& reward) { view.Init(reward); });
    // Six rewards stay fixed and the seventh turns scrolling on.
    if (Engine::ScrollRect* scroll = _rewardsScrollRect.Get())
        scroll->SetEnabled(static_cast<int>(rewards.size()) > RewardCountToEnableScrollRect);
}

void ExpeditionsNavigationWindow::SetExpeditionInfo() {
    if (Engine::Text* title = _title.Get())
        title->SetText(Brask::TextFormat::Format("{0} {1}", ExpeditionTitleBase, _viewModel->ExpeditionNumber()));
    if (Engine::Image* npc = _npcToSave.Get()) {
        // With no sprite name the whole image object is hidden, so a sprite from an earlier Init
        // does not linger.
        const bool shown = !_viewModel->NpcToSave().empty();
        npc->GetGameObject()->SetActive(shown);
        if (shown) npc->SetSprite(_viewModel->NpcToSave());
    }
}

void ExpeditionsNavigationWindow::RefreshStartButton() {
    // Needed because this method is public and can be called before Init.
    if (_viewModel == nullptr) return;
    // Writes only the price text; the colour and the button's look belong to SetPriceState.
    if (Engine::Text* price = _priceLabel.Get()) price->SetText(Brask::TextFormat::Format("{0}", _viewModel->CostInFuel()));
}

void ExpeditionsNavigationWindow::OnStartClicked() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}

void ExpeditionsNavigationWindow::OnCloseClicked() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
    // Invoked after the view model has handled the click, and even when there is no view model.
    if (_hideWindowEventChannel != nullptr) _hideWindowEventChannel->InvokeEvent();
}

void ExpeditionsNavigationWindow::OnEnable() {
    Window::OnEnable();
    // Resets the requirement list on each enable, so it does not keep the position it was last
    // scrolled to. The rewards list is not reset.
    if (Engine::ScrollRect* scroll = _requirementsScrollRect.Get()) scroll->SetNormalizedPosition(glm::vec2(0.0f, 1.0f));
    _start.Listen(_startButton.Get(), {this, &ExpeditionsNavigationWindow::OnStartClicked});
    _close.Listen(_closeButton.Get(), {this, &ExpeditionsNavigationWindow::OnCloseClicked});
}

void ExpeditionsNavigationWindow::OnDisable() {
    // Undoes OnEnable in reverse, with the base class last.
    _start.Stop();
    _close.Stop();
    Window::OnDisable();
}

}  // namespace Tundralis::Gameplay
