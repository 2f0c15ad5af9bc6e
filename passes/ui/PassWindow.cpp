/*
 * Binds a pass's view model to the window's texts, buttons and stage rows, and holds the row
 * view's code too. Init takes the view model and subscribes the widgets; the stage list's
 * subscription runs DrawStages, which gives each row its own view model with this window as
 * observer. Button clicks are listened to between OnEnable and OnDisable and look up the view
 * model at the moment of the click, so Init and OnEnable may come in either order.
 */
#include "passes/ui/PassWindow.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "passes/ui/IPassStageRowViewModel.h"
#include "passes/ui/PassStageRowView.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis::UI {

namespace {

// A text that is not set is skipped, so a window without that widget still works.
void PassWindowText(Engine::Text* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

}  // namespace

void PassWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_timeLeft", _timeLeft);
    fields.Reference("_tokens", _tokens);
    fields.Reference("_stages", _stages);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_buyButton", _buyButton);
    fields.Reference("_price", _price);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_backgroundButton", _backgroundButton);
    // The preview is optional: a window without the field leaves the reference empty, and Init
    // then skips it.
    if (fields.Has("_characterView")) fields.Reference("_characterView", _characterView);
    fields.Reference("_rewardsTarget", _rewardsTarget);
    fields.Reference("_stagesHolder", _stagesHolder);
    _stageTemplate = fields.TemplateRef("_stageTemplate");
}

void PassWindow::DrawStages() {
    if (_viewModel == nullptr) return;
    const auto& stages = _viewModel->Stages();
    const size_t count = static_cast<size_t>(stages.Count());
    // Row i gets the view model of stage i, so rows follow the list's order. A redraw that hands a
    // row the view model it already has returns early from the row's Init and adds no second set
    // of subscriptions.
    ViewBindings::Draw(_stageRows, count, _stageTemplate, _stagesHolder.Get(), MissingStageView,
                       [&](PassStageRowView& row, size_t i) { row.Init(stages[static_cast<int>(i)], *this); });
}

// ---- a stage's row ----

void PassStageRowView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_stage", _stage);
    fields.Reference("_requirement", _requirement);
    fields.Reference("_reachedMark", _reachedMark);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_claimedMark", _claimedMark);
}

void PassStageRowView::Init(std::shared_ptr<IPassStageRowViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // The same row again keeps its bindings.
    if (viewModel != nullptr && viewModel == _viewModel) return;
    // Must come before the subscriptions, which read the new _viewModel. A null view model gets
    // past the check above on purpose of this call, so the row's source is replaced by null too,
    // and then nothing is subscribed.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->StageText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_stage.Get(), text); });
    observer.Subscribe(&_viewModel->RequirementText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_requirement.Get(), text); });
    observer.Subscribe(&_viewModel->IsReached(), this,
                       [this](const bool& reached) { ViewBindings::SetActive(_reachedMark.Get(), reached); });
    // The whole button is hidden when no claim waits, not just made inactive to taps.
    observer.Subscribe(&_viewModel->IsClaimAvailable(), this,
                       [this](const bool& available) { ViewBindings::SetActive(_claimButton.Get(), available); });
    observer.Subscribe(&_viewModel->IsClaimed(), this,
                       [this](const bool& claimed) { ViewBindings::SetActive(_claimedMark.Get(), claimed); });
}

void PassStageRowView::HandleClaimClick() {
    if (_viewModel != nullptr) _viewModel->Claim();
}

// The two calls must name the same button and method, since they differ only in the last flag,
// which starts or stops the listening.
void PassStageRowView::OnEnable() { ViewBindings::Listen(_claimButton, this, &PassStageRowView::HandleClaimClick, true); }
void PassStageRowView::OnDisable() { ViewBindings::Listen(_claimButton, this, &PassStageRowView::HandleClaimClick, false); }

// The item's id is ignored, so rewards of any kind land on the same place: the rewards target if
// set, else the window's own rectangle.
Engine::RectTransform* PassWindow::GetDestination(ItemId) {
    if (Engine::RectTransform* target = _rewardsTarget.Get()) return target;
    return GetGameObject()->GetComponent<Engine::RectTransform>();
}

void PassWindow::Init(std::shared_ptr<IBattlePassWindowViewModel> viewModel) {
    // Registers the new source and leaves it in _viewModel, which the lines below read; with null,
    // Init ends without subscribing.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->TitleText(), this, [this](const std::string& text) { PassWindowText(_title.Get(), text); });
    Subscribe(&_viewModel->TimeLeftText(), this,
              [this](const std::string& text) { PassWindowText(_timeLeft.Get(), text); });
    Subscribe(&_viewModel->TokensText(), this,
              [this](const std::string& text) { PassWindowText(_tokens.Get(), text); });
    Subscribe(&_viewModel->StagesText(), this,
              [this](const std::string& text) { PassWindowText(_stages.Get(), text); });
    Subscribe(&_viewModel->IsClaimAvailable(), this, [this](const bool& available) {
        if (auto* button = _claimButton.Get()) button->GetGameObject()->SetActive(available);
    });
    Subscribe(&_viewModel->IsBuyAvailable(), this, [this](const bool& available) {
        if (auto* button = _buyButton.Get()) button->GetGameObject()->SetActive(available);
    });
    Subscribe(&_viewModel->PriceText(), this, [this](const std::string& text) { PassWindowText(_price.Get(), text); });
    // The callback ignores its argument, as DrawStages reads the list from the view model again.
    Subscribe(&_viewModel->Stages(), this,
              [this](const Brask::Reactive::IReactiveListProperty<std::shared_ptr<IPassStageRowViewModel>>&) { DrawStages(); });
    // The character is a plain value, not a reactive property: it is fetched once per Init, so a
    // different one shows only after another Init.
    if (CharacterView* preview = _characterView.Get())
        if (std::shared_ptr<ICharacterViewModel> character = _viewModel->PreviewCharacter())
            preview->Init(std::move(character), *this);
}

// Ties a button to a view model method given as a member pointer; the call is virtual, so the
// concrete view model's override runs.
void PassWindow::Bind(Brask::UICore::UIButton* button, void (IBattlePassWindowViewModel::*handler)()) {
    Brask::UICore::UIButtonEvent::Action action([this, handler] {
        // Checked at click time, so a click before Init does nothing, and one after a new Init
        // reaches the new view model.
        if (_viewModel != nullptr) (_viewModel.get()->*handler)();
    });
    // The entry in _bound holds the listening.
    _bound.emplace_back(button, std::move(action));
}

void PassWindow::Unbind() {
    // Destroying the entries ends their listening.
    _bound.clear();
}

void PassWindow::OnEnable() {
    Window::OnEnable();
    // Clearing first keeps a repeated OnEnable from listening twice and handling one click two
    // times.
    Unbind();
    Bind(_claimButton.Get(), &IBattlePassWindowViewModel::Claim);
    Bind(_buyButton.Get(), &IBattlePassWindowViewModel::Buy);
    Bind(_closeButton.Get(), &IBattlePassWindowViewModel::Close);
    // A tap on the background closes the window just as the close button does.
    Bind(_backgroundButton.Get(), &IBattlePassWindowViewModel::Close);
}

void PassWindow::OnDisable() {
    // Undoes OnEnable in reverse: the clicks are dropped before the base window is disabled.
    Unbind();
    Window::OnDisable();
}

}  // namespace Tundralis::UI
