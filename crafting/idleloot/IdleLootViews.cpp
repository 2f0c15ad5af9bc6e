/*
 * Connects the idle-loot view models to their widgets: the item cells, the go window, the
 * idle-loot window with its entries, and the HUD button. ReadFields collects the widget
 * references, Init stores the view model and subscribes to its properties, and clicks travel back
 * through handlers that forward to the view model. A window acts as the observer for the cells and
 * entries inside it. Buttons are listened to between OnEnable and OnDisable, which is separate
 * from Init, so the handlers check for a missing view model.
 */
#include <string>
#include <utility>

#include "crafting/idleloot/IdleLootButtonView.h"
#include "crafting/idleloot/IdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/IdleLootGoWindowCompactView.h"
#include "crafting/idleloot/IdleLootGoWindowViewModel.h"
#include "crafting/idleloot/IdleLootItemView.h"
#include "crafting/idleloot/IdleLootWindow.h"
#include "crafting/idleloot/IdleLootWindowItemView.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

using namespace ViewBindings;

// ---- a cell ----

void IdleLootItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_icon", _icon);
    fields.Reference("_background", _background);
    fields.Reference("_textBackground", _textBackground);
    fields.Reference("_amountLabel", _amountLabel);
}

void IdleLootItemView::Init(std::shared_ptr<IIdleLootItemViewModel> viewModel,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The check reads the member, since the argument has been moved away. With no view model the
    // cell keeps whatever it last showed.
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->Amount(), this, [this](const int& value) { SetValue(value); });
    // An empty sprite name leaves the image as it is, so a reused cell can keep the sprite of its
    // previous item.
    if (Engine::Image* icon = _icon.Get(); icon != nullptr && !_viewModel->Icon().empty()) icon->SetSprite(_viewModel->Icon());
    if (Engine::Image* background = _background.Get(); background != nullptr && !_viewModel->Background().empty())
        background->SetSprite(_viewModel->Background());
}

// With NoValueWhenAmountIsZero set, an amount of 3 shows the background and "3", while 0 hides the
// background and clears the text. Without it, 0 is printed as "0" and the background is not
// touched.
void IdleLootItemView::SetValue(int value) {
    if (_viewModel != nullptr && _viewModel->NoValueWhenAmountIsZero()) {
        SetActive(_textBackground.Get(), value > 0);
        SetText(_amountLabel.Get(), value < 1 ? std::string() : std::to_string(value));
        return;
    }
    SetText(_amountLabel.Get(), std::to_string(value));
}

// Undefined stands for a cell that has no view model yet.
Tundralis::ItemId IdleLootItemView::ItemId() const {
    return _viewModel != nullptr ? _viewModel->ItemId() : Tundralis::ItemId::Undefined;
}

// ---- a row of cells ----

void IdleLootItemsRow::Draw(const std::vector<std::shared_ptr<IIdleLootItemViewModel>>& viewModels,
                            const Engine::Template* prototype, Engine::RectTransform* holder,
                            Brask::Reactive::IReactivePropertyObserver& observer) {
    // Cells from an earlier draw are reused, so there can be more cells than view models. After a
    // draw of five, a draw of three fills cells 0 to 2 and hides 3 and 4.
    Grow(_items, viewModels.size(), prototype, holder, "IdleLootItemsRow: the item template has no view of its kind");
    // The icon list is rebuilt on each draw and holds only the cells in use, as hidden or missing
    // ones are skipped before the line that adds them.
    _icons.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        IdleLootItemView* view = _items[i].Get();
        if (view == nullptr) continue;
        if (i >= viewModels.size()) {
            view->GetGameObject()->SetActive(false);
            continue;
        }
        view->Init(viewModels[i], observer);
        view->GetGameObject()->SetActive(true);
        // This must follow Init, because ItemId reads the view model that Init has just set;
        // before that it would give Undefined or the previous item.
        _icons.emplace_back(view->ItemId(), view->Icon());
    }
}

// ---- the go window ----

void IdleLootGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_progressBarFiller", _progressBarFiller);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_timeToClaimLabel", _timeToClaimLabel);
    fields.Reference("_timeToClaimValue", _timeToClaimValue);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_skipTimeButton", _skipTimeButton);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_popup", _popup);
    fields.Reference("_compactView", _compactView);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
}

void IdleLootGoWindow::Init(std::shared_ptr<IIdleLootGoWindowViewModel> viewModel) {
    // Passing the current view model again changes nothing, so its properties are not subscribed
    // to a second time and the cells are not redrawn.
    if (viewModel == _viewModel) return;
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    IIdleLootGoWindowViewModel& vm = *_viewModel;
    // The callbacks capture this window and fetch the widget each time they run, so a bar absent
    // from the prefab is passed over.
    Subscribe(&vm.ProgressBarFillRatio(), this, [this](const float& ratio) {
        if (Engine::Image* bar = _progressBarFiller.Get()) bar->SetFillAmount(ratio);
    });
    Subscribe(&vm.TimeLeftText(), this, [this](const std::string& text) { SetText(_timeLeftLabel.Get(), text); });
    Subscribe(&vm.TimeUntilClaimText(), this, [this](const std::string& text) { SetText(_timeToClaimValue.Get(), text); });
    Subscribe(&vm.IsClaimButtonVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _claimButton.Get()) SetActive(button->GetGameObject(), visible);
    });
    // The popup and the compact badge take turns: one flag shows the first and hides the second.
    Subscribe(&vm.IsPopupVisible(), this, [this](const bool& popup) {
        SetActive(_popup.Get(), popup);
        if (IdleLootGoWindowCompactView* badge = _compactView.Get()) SetActive(badge->GetGameObject(), !popup);
    });
    // One flag drives both states, so the completed and in-progress parts are set to opposite
    // values together.
    Subscribe(&vm.IsCompletedStateVisible(), this, [this](const bool& completed) {
        SetActive(_completedState.Get(), completed);
        SetActive(_inProgressState.Get(), !completed);
    });
    Subscribe(&vm.IsTimeUntilClaimLabelVisible(), this, [this](const bool& visible) { SetActive(_timeToClaimLabel.Get(), visible); });
    Subscribe(&vm.IsStartButtonVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _startButton.Get()) SetActive(button->GetGameObject(), visible);
    });
    // The cells and the title are filled once per view model, not through a subscription. A change
    // in the item list or the name shows only after Init with another view model.
    _cells.Draw(vm.ItemViewModels(), _itemPrototype, _itemsHolder.Get(), *this);
    // The badge's model lives in the window's: sharing its ownership keeps it alive as long as the binding.
    if (IdleLootGoWindowCompactView* badge = _compactView.Get())
        badge->Init(std::shared_ptr<IIdleLootGoWindowCompactViewModel>(_viewModel, &vm.CompactViewModel()), *this);
    SetText(_title.Get(), vm.ItemNameText());
}

// The claim also passes the item ids paired with their icons, as gathered by the last Draw, so the
// view model learns which cells are on display.
void IdleLootGoWindow::HandleClaimButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleClaimButtonClick(_cells.ItemIcons());
}
void IdleLootGoWindow::HandleStartButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}
void IdleLootGoWindow::HandleSkipTimeButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeButtonClick();
}

// A button can be clicked before Init has run, because listening starts with the component and not
// with the view model; the handlers' null checks cover that case.
void IdleLootGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    Listen(_claimButton, this, &IdleLootGoWindow::HandleClaimButtonClick, true);
    Listen(_startButton, this, &IdleLootGoWindow::HandleStartButtonClick, true);
    Listen(_skipTimeButton, this, &IdleLootGoWindow::HandleSkipTimeButtonClick, true);
}

// Undoes OnEnable in mirrored order, with the base class last. The Listen calls must name the same
// buttons and handlers as there: one left out would still be listening when the window is enabled
// again.
void IdleLootGoWindow::OnDisable() {
    Listen(_claimButton, this, &IdleLootGoWindow::HandleClaimButtonClick, false);
    Listen(_startButton, this, &IdleLootGoWindow::HandleStartButtonClick, false);
    Listen(_skipTimeButton, this, &IdleLootGoWindow::HandleSkipTimeButtonClick, false);
    WorldWindow::OnDisable();
}

// The base class is told first and in any case, even with no view model. The window's model and
// the badge's model keep track of visibility separately, so both are informed.
void IdleLootGoWindow::OnBecomeVisible() {
    WorldWindow::OnBecomeVisible();
    if (_viewModel == nullptr) return;
    _viewModel->HandleVisibilityChanged(true);
    _viewModel->CompactViewModel().HandleVisibilityChanged(true);
}

// Mirrors OnBecomeVisible: whatever is told true there has to be told false here.
void IdleLootGoWindow::OnBecomeInvisible() {
    WorldWindow::OnBecomeInvisible();
    if (_viewModel == nullptr) return;
    _viewModel->HandleVisibilityChanged(false);
    _viewModel->CompactViewModel().HandleVisibilityChanged(false);
}

// ---- an entry of the window ----

void IdleLootWindowItemView::ReadFields(Engine::FieldReader& fields) {
    IdleLootWindowItemViewBase::ReadFields(fields);
    fields.Reference("_title", _title);
    fields.Reference("_titleImage", _titleImage);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_claimButtonInactive", _claimButtonInactive);
    fields.Reference("_startButton", _startButton);
    fields.Reference("_skipTimeButton", _skipTimeButton);
    fields.Reference("_progressValue", _progressValue);
    fields.Reference("_timeUntilClaimValue", _timeUntilClaimValue);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_inProgressState", _inProgressState);
    fields.Reference("_completedState", _completedState);
    fields.Reference("_notificationIcon", _notificationIcon);
    _generatorGroupInfoPrototype = fields.TemplateRef("_generatorGroupInfoPrototype");
    fields.Reference("_generatorInfoLinesHolder", _generatorInfoLinesHolder);
}

void IdleLootWindowItemView::Init(std::shared_ptr<IIdleLootWindowItemViewModelBase> viewModel,
                                  Brask::Reactive::IReactivePropertyObserver& observer) {
    // The list hands over the base type, so it is cast to the kind this view draws. A view model
    // of another kind becomes null and the function stops at the next check, like a missing one.
    observer.RegisterReactiveSource(_viewModel, std::dynamic_pointer_cast<IIdleLootWindowItemViewModel>(viewModel), this);
    if (_viewModel == nullptr) return;
    IIdleLootWindowItemViewModel& vm = *_viewModel;
    observer.Subscribe(&vm.Progress(), this, [this](const float& ratio) {
        if (Engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(ratio);
    });
    observer.Subscribe(&vm.TimeLeftText(), this, [this](const std::string& text) { SetText(_progressValue.Get(), text); });
    observer.Subscribe(&vm.TimeUntilClaimText(), this, [this](const std::string& text) { SetText(_timeUntilClaimValue.Get(), text); });
    observer.Subscribe(&vm.IsClaimButtonVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _claimButton.Get()) SetActive(button->GetGameObject(), visible);
    });
    observer.Subscribe(&vm.IsInactiveClaimButtonVisible(), this,
                       [this](const bool& visible) { SetActive(_claimButtonInactive.Get(), visible); });
    observer.Subscribe(&vm.IsStartButtonVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _startButton.Get()) SetActive(button->GetGameObject(), visible);
    });
    // Completion switches three objects: the completed state and the notification icon follow the
    // flag, the in-progress state its opposite.
    observer.Subscribe(&vm.IsCompletedStateVisible(), this, [this](const bool& completed) {
        SetActive(_completedState.Get(), completed);
        SetActive(_notificationIcon.Get(), completed);
        SetActive(_inProgressState.Get(), !completed);
    });
    // The callback ignores its argument, because DrawInfoLines reads the current list from the
    // view model itself.
    observer.Subscribe(&vm.GeneratorsInfoViewModels(), this, [this](const IdleLootGeneratorInfos&) { DrawInfoLines(); });
    DrawItems(vm.ItemViewModels(), observer);
    // The title is a property but is read just once here, so a later change to it does not reach
    // the label.
    SetText(_title.Get(), vm.TitleText().Value());
    if (Engine::Image* image = _titleImage.Get(); image != nullptr && !vm.GeneratorIcon().empty())
        image->SetSprite(vm.GeneratorIcon());
}

// A line template holds "Icon", "RateIcon" (images) and "Count", "Title", "Rate" (texts).
void IdleLootWindowItemView::DrawInfoLines() {
    if (_viewModel == nullptr) return;
    const IdleLootGeneratorInfos& infos = _viewModel->GeneratorsInfoViewModels().Value();
    // The property can hold a null list; it counts as zero lines, and the existing ones are then
    // hidden.
    const size_t count = infos != nullptr ? infos->size() : 0;
    // Lines are added but never removed. With one line present and a count of 3, two are created;
    // a later count of 2 hides the third for reuse. Checking the template and the holder in the
    // condition lets the loop end when either is missing, where the count alone would never be
    // reached.
    while (_infoLines.size() < count && _generatorGroupInfoPrototype != nullptr && _generatorInfoLinesHolder.Get() != nullptr)
        _infoLines.emplace_back(Engine::Instantiate(*_generatorGroupInfoPrototype, _generatorInfoLinesHolder->GetTransform()));
    for (size_t i = 0; i < _infoLines.size(); ++i) {
        Engine::GameObject* line = _infoLines[i].Get();
        if (line == nullptr) continue;
        line->SetActive(i < count);
        // This has to come before the list is read: with a count of zero, infos may be null.
        if (i >= count) continue;
        const IIdleLootGeneratorGroupInfoViewModel& info = *(*infos)[i];
        // Children are found by name within the line, so renaming one in the template breaks the
        // link without an error: the loops below pass over a name they do not find.
        auto child = [line](const char* name) { return line->GetTransform().Find(name); };
        // Both images show the same icon of the info.
        for (const char* name : {"Icon", "RateIcon"})
            if (Engine::Transform* found = child(name))
                if (auto* image = found->GetGameObject()->GetComponent<Engine::Image>()) image->SetSprite(info.Icon());
        // The table holds the addresses of the info's strings, not copies, and is used up within
        // this pass of the loop.
        const std::pair<const char*, const std::string*> texts[] = {
            {"Count", &info.CountText()}, {"Title", &info.TitleText()}, {"Rate", &info.RateText()}};
        for (const auto& text : texts)
            if (Engine::Transform* found = child(text.first))
                SetText(found->GetGameObject()->GetComponent<Engine::Text>(), *text.second);
    }
}

// ItemIcons comes from the row of cells, as in the go window, and is read at the moment of the
// click.
void IdleLootWindowItemView::HandleClaimButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleClaimButtonClick(ItemIcons());
}
void IdleLootWindowItemView::HandleStartButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleStartButtonClick();
}
void IdleLootWindowItemView::HandleSkipTimeButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeButtonClick();
}

// Pairs with OnDisable below: a button added here needs the matching call with false there.
void IdleLootWindowItemView::OnEnable() {
    Listen(_claimButton, this, &IdleLootWindowItemView::HandleClaimButtonClick, true);
    Listen(_startButton, this, &IdleLootWindowItemView::HandleStartButtonClick, true);
    Listen(_skipTimeButton, this, &IdleLootWindowItemView::HandleSkipTimeButtonClick, true);
}

void IdleLootWindowItemView::OnDisable() {
    Listen(_claimButton, this, &IdleLootWindowItemView::HandleClaimButtonClick, false);
    Listen(_startButton, this, &IdleLootWindowItemView::HandleStartButtonClick, false);
    Listen(_skipTimeButton, this, &IdleLootWindowItemView::HandleSkipTimeButtonClick, false);
}

// ---- the window ----

void IdleLootWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_backgroundBackButton", _backgroundBackButton);
    fields.Reference("_multiplyButton", _multiplyButton);
    fields.Reference("_multiplyButtonInactive", _multiplyButtonInactive);
    _itemPrototype = fields.TemplateRef("_itemPrototype");
    fields.Reference("_itemsHolder", _itemsHolder);
    fields.Reference("_multiplierPriceLabel", _multiplierPriceLabel);
}

void IdleLootWindow::Init(std::shared_ptr<IIdleLootWindowViewModel> viewModel) {
    // Skips a repeated view model, which would otherwise subscribe twice and set up the entries
    // again.
    if (viewModel == _viewModel) return;
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    // The multiply button and its inactive twin swap places on one flag, so one of them stands in
    // the spot at a time.
    Subscribe(&_viewModel->IsMultiplyButtonVisible(), this, [this](const bool& visible) {
        if (Brask::UICore::UIButton* button = _multiplyButton.Get()) SetActive(button->GetGameObject(), visible);
        SetActive(_multiplyButtonInactive.Get(), !visible);
    });
    // The price text is set once and not subscribed to, so a new price needs a new view model.
    SetText(_multiplierPriceLabel.Get(), _viewModel->MultiplierPriceText());
    const auto& entries = _viewModel->ItemsViewModels();
    Grow(_entries, entries.size(), _itemPrototype, _itemsHolder.Get(),
         "IdleLootWindow: the item template has no view of its kind");
    // The loop runs over the views, not the view models, so views left from a longer list are
    // reached and hidden. With four views and two entries, views 2 and 3 are switched off and get
    // no Init.
    for (size_t i = 0; i < _entries.size(); ++i) {
        IdleLootWindowItemView* view = _entries[i].Get();
        if (view == nullptr) continue;
        view->GetGameObject()->SetActive(i < entries.size());
        // The window passes itself as the observer, so the entries' subscriptions are registered
        // with it.
        if (i < entries.size()) view->Init(entries[i], *this);
    }
}

// Serves two buttons, the back button and the one on the background; OnEnable attaches both to it.
void IdleLootWindow::HandleBackButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleBackButtonClick();
}
void IdleLootWindow::HandleMultiplyButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleMultiplyButtonClick();
}

void IdleLootWindow::OnEnable() {
    Window::OnEnable();
    Listen(_backButton, this, &IdleLootWindow::HandleBackButtonClick, true);
    Listen(_backgroundBackButton, this, &IdleLootWindow::HandleBackButtonClick, true);
    Listen(_multiplyButton, this, &IdleLootWindow::HandleMultiplyButtonClick, true);
}

// Detaches the three handlers before the base class runs, the reverse of OnEnable.
void IdleLootWindow::OnDisable() {
    Listen(_backButton, this, &IdleLootWindow::HandleBackButtonClick, false);
    Listen(_backgroundBackButton, this, &IdleLootWindow::HandleBackButtonClick, false);
    Listen(_multiplyButton, this, &IdleLootWindow::HandleMultiplyButtonClick, false);
    Window::OnDisable();
}

// ---- the HUD button ----

void IdleLootButtonView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_button", _button);
    fields.Reference("_notificationIcon", _notificationIcon);
}

// Unlike the windows, this has no check for an unchanged view model: every call registers and
// subscribes again.
void IdleLootButtonView::Init(std::shared_ptr<IIdleLootButtonViewModel> viewModel,
                              Brask::Reactive::IReactivePropertyObserver& observer) {
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(&_viewModel->IsNotifyIconVisible(), this,
                       [this](const bool& visible) { SetActive(_notificationIcon.Get(), visible); });
}

void IdleLootButtonView::HandleButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

// The click is listened to only while the component is enabled; the two lines must name the same
// handler to cancel out.
void IdleLootButtonView::OnEnable() { Listen(_button, this, &IdleLootButtonView::HandleButtonClick, true); }
void IdleLootButtonView::OnDisable() { Listen(_button, this, &IdleLootButtonView::HandleButtonClick, false); }

}  // namespace Tundralis
