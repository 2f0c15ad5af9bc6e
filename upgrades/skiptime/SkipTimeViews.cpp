/*
 * Binds the skip offer and its surrounding window to their view models and forwards button clicks
 * back to them. The window's Init attaches its own model, then passes the offer and the currency
 * panel to their views with itself as the observer, so the whole binding hangs on the window.
 * Clicks are listened to only while a component is enabled. The window also holds back a close
 * request until its showing has completed.
 */
#include <string>
#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/bar/ResourcesPanelView.h"
#include "hud/buttons/PriceView.h"
#include "hud/buttons/PriceViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "upgrades/skiptime/ISkipTimeViewModel.h"
#include "upgrades/skiptime/ISkipTimeWindowViewModel.h"
#include "upgrades/skiptime/SkipTimeView.h"
#include "upgrades/skiptime/SkipTimeWindow.h"

namespace Tundralis {

namespace {
// Accepts null so that a layout may leave out any of the objects.
void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}
// Lets a missing component pass through as a null object, which SetActive then ignores.
Engine::GameObject* ObjectOf(Engine::Component* component) {
    return component != nullptr ? component->GetGameObject() : nullptr;
}
}  // namespace

// ---- the offer ----

void SkipTimeView::ReadFields(Engine::FieldReader& fields) {
    // These names are the keys of the authored data, so renaming one here breaks the link to
    // existing templates.
    _allButtonsAlwaysVisible = fields.Bool("_allButtonsAlwaysVisible");
    fields.Reference("_root", _root);
    fields.Reference("_watchAdButton", _watchAdButton);
    fields.Reference("_skipForAdLabel", _skipForAdLabel);
    fields.Reference("_skipWithGemsLabel", _skipWithGemsLabel);
    fields.Reference("_gemsPriceView", _gemsPriceView);
    fields.Reference("_skipAllPriceView", _skipAllPriceView);
    fields.Reference("_adLoadingRoot", _adLoadingRoot);
    fields.Reference("_adReadyRoot", _adReadyRoot);
}

// Fills the same fields as ReadFields and has to run before Init, which reads the button flag and
// checks for the skip-all price view.
void SkipTimeView::SetViews(const Views& views) {
    _allButtonsAlwaysVisible = views.allButtonsAlwaysVisible;
    _root = views.root;
    _watchAdButton = views.watchAdButton;
    _skipForAdLabel = views.skipForAdLabel;
    _skipWithGemsLabel = views.skipWithGemsLabel;
    _gemsPriceView = views.gemsPriceView;
    _skipAllPriceView = views.skipAllPriceView;
    _adLoadingRoot = views.adLoadingRoot;
    _adReadyRoot = views.adReadyRoot;
}

// The callbacks look up their target at each change instead of capturing it, so a reference that
// has become null is skipped.
void SkipTimeView::Init(ISkipTimeViewModel* viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    _viewModel = viewModel;
    if (viewModel == nullptr) return;
    observer.Subscribe(&viewModel->IsVisible(), this, [this](const bool& visible) { SetActive(_root.Get(), visible); });
    observer.Subscribe(&viewModel->SkipForAdText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _skipForAdLabel.Get()) label->SetText(text);
    });
    observer.Subscribe(&viewModel->SkipForGemsText(), this, [this](const std::string& text) {
        if (Engine::Text* label = _skipWithGemsLabel.Get()) label->SetText(text);
    });
    // The two roots are always switched as opposites, so the advert button shows either loading or
    // ready.
    observer.Subscribe(&viewModel->IsAdLoadingVisible(), this, [this](const bool& loading) {
        SetActive(_adLoadingRoot.Get(), loading);
        SetActive(_adReadyRoot.Get(), !loading);
    });
    // With the flag set, both buttons are switched on once and the model's visibility values are
    // not subscribed to, so a changed gem balance cannot hide them.
    if (_allButtonsAlwaysVisible) {
        SetActive(ObjectOf(_gemsPriceView.Get()), true);
        SetActive(ObjectOf(_watchAdButton.Get()), true);
    } else {
        observer.Subscribe(&viewModel->IsSkipForGemsVisible(), this,
                           [this](const bool& visible) { SetActive(ObjectOf(_gemsPriceView.Get()), visible); });
        observer.Subscribe(&viewModel->IsSkipForAdVisible(), this,
                           [this](const bool& visible) { SetActive(ObjectOf(_watchAdButton.Get()), visible); });
    }
    if (UI::PriceView* gems = _gemsPriceView.Get()) gems->Init(viewModel->SkipForGemsPriceViewModel(), observer);
    // The skip-all button follows its own visibility even when the flag above is set, and a
    // template without this view gets no subscription for it.
    if (UI::PriceView* all = _skipAllPriceView.Get()) {
        observer.Subscribe(&viewModel->IsSkipAllForGemsVisible(), this,
                           [this](const bool& visible) { SetActive(ObjectOf(_skipAllPriceView.Get()), visible); });
        all->Init(viewModel->SkipAllForGemsPriceViewModel(), observer);
    }
}

void SkipTimeView::HandleWatchAdButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleWatchAdButtonClick();
}

// The listener is added here and removed in OnDisable with the same object and method, so repeated
// enabling does not stack up clicks.
void SkipTimeView::OnEnable() {
    if (Brask::UICore::UIButton* button = _watchAdButton.Get())
        button->onClick().AddListener({this, &SkipTimeView::HandleWatchAdButtonClick});
}

void SkipTimeView::OnDisable() {
    if (Brask::UICore::UIButton* button = _watchAdButton.Get())
        button->onClick().RemoveListener({this, &SkipTimeView::HandleWatchAdButtonClick});
}

// ---- the window ----

void SkipTimeWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_progressImage", _progressImage);
    fields.Reference("_timeLeftLabel", _timeLeftLabel);
    fields.Reference("_skipTimeView", _skipTimeView);
    fields.Reference("_resourcesPanelView", _resourcesPanelView);
}

void SkipTimeWindow::SetViews(Brask::UICore::UIButton* closeButton, Engine::Image* progressImage,
                              Engine::Text* timeLeftLabel, SkipTimeView* skipTimeView,
                              UI::ResourcesPanelView* resourcesPanelView) {
    _closeButton = closeButton;
    _progressImage = progressImage;
    _timeLeftLabel = timeLeftLabel;
    _skipTimeView = skipTimeView;
    _resourcesPanelView = resourcesPanelView;
}

// Can be called again to switch models; passing null detaches the current one and binds nothing
// new.
void SkipTimeWindow::Init(std::shared_ptr<ISkipTimeWindowViewModel> viewModel) {
    // The same model again is a no-op, which avoids subscribing twice.
    if (viewModel == _viewModel) return;
    // The parameter is moved from here, so the code below reads only _viewModel.
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    Subscribe(&_viewModel->Progress(), this, [this](const float& progress) {
        if (Engine::Image* bar = _progressImage.Get()) bar->SetFillAmount(progress);
    });
    Subscribe(&_viewModel->TimeLeft(), this, [this](const std::string& text) {
        if (Engine::Text* label = _timeLeftLabel.Get()) label->SetText(text);
    });
    // The nested views subscribe through this window, not through observers of their own.
    if (SkipTimeView* view = _skipTimeView.Get()) view->Init(_viewModel->SkipTimeViewModel(), *this);
    if (UI::ResourcesPanelView* panel = _resourcesPanelView.Get()) panel->Init(_viewModel->ResourcesPanelViewModel(), *this);
}

void SkipTimeWindow::HandleCloseButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

// Hides at once when the window is fully shown; otherwise the request waits for
// OnShowingCompleted. A second request before then replaces the first, so only the last callback
// runs.
void SkipTimeWindow::Close(std::function<void()> hide) {
    if (_shown) {
        if (hide) hide();
        return;
    }
    _pendingHide = std::move(hide);
}

void SkipTimeWindow::OnShowingCompleted() {
    Window::OnShowingCompleted();
    // Set before the pending callback runs, so a Close made from inside it takes the immediate
    // path.
    _shown = true;
    if (!_pendingHide) return;
    // The callback is moved to a local before the call because hiding can lead to OnHidingStarted,
    // which clears _pendingHide; run from the member, it would be destroyed while executing.
    std::function<void()> hide = std::move(_pendingHide);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    _pendingHide = nullptr;
    hide();
}

void SkipTimeWindow::OnHidingStarted() {
    Window::OnHidingStarted();
    // Resets both fields so that a request left from this showing cannot close the next one.
    _shown = false;
    _pendingHide = nullptr;
}

void SkipTimeWindow::OnEnable() {
    Window::OnEnable();
    if (Brask::UICore::UIButton* button = _closeButton.Get())
        button->onClick().AddListener({this, &SkipTimeWindow::HandleCloseButtonClick});
}

void SkipTimeWindow::OnDisable() {
    // Undone in the reverse order of OnEnable: the own listener goes first, then the base class.
    if (Brask::UICore::UIButton* button = _closeButton.Get())
        button->onClick().RemoveListener({this, &SkipTimeWindow::HandleCloseButtonClick});
    Window::OnDisable();
}

}  // namespace Tundralis
