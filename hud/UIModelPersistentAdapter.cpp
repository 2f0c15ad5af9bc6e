/*
 * Turns requests for windows, panels and toasts into calls on a UI facade, which is looked up
 * afresh on each call so that a request made after the facade is gone falls away. Calls that show,
 * release or find windows go through GetUIModel, which also demands a set-up facade, while the
 * subscription calls read the reference directly and so work before set-up. Handlers and view
 * models are attached inside the facade's show callbacks, once a window exists. The cinematic
 * window is reached through two static functions that have to be set beforehand.
 */
#include "hud/UIModelPersistentAdapter.h"

#include "hud/IDogScavengeButtonViewModel.h"

#include <memory>
#include <optional>
#include <utility>

#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/GameplayWindowViewModel.h"
#include "hud/loading/GameEndWindow.h"
#include "hud/loading/GameLoadingWindow.h"
#include "hud/loading/SceneLoadingWindow.h"
#include "hud/toast/FloatingTextPanel.h"
#include "hud/toast/FloatingTextPanelViewModel.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/transitions/UITransitionFadeIn.h"
#include "ui_framework/transitions/UITransitionFadeOut.h"
#include "ui_framework/transitions/UITransitionNone.h"

namespace Tundralis::UI {

using Brask::UICore::ShowInHierarchyStrategy;
using Brask::UICore::UIEntity;

UIModelPersistentAdapter::UIModelPersistentAdapter(Brask::UICore::UIModel& uiModel,
                                                   std::function<TimeModel*()> timeModel)
    : _uiModel(&uiModel),
      _visionBlock(&uiModel),
      _interstitialPanel(&uiModel, std::move(timeModel)),
      _combatStatReport(&uiModel) {}

// Takes back the subscriptions still listed in _showingCompletedIds, so that their handlers do not
// stay in a facade that outlives this adapter. The reference is read directly because GetUIModel
// would give null for a facade that is not set up and the ids would be left behind.
UIModelPersistentAdapter::~UIModelPersistentAdapter() {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    if (ui == nullptr) return;
    for (Engine::SubscriptionId id : _showingCompletedIds) ui->Events().UnsubscribeUIEntityShowingCompleted(id);
}

Brask::UICore::UIModel* UIModelPersistentAdapter::Facade() const { return _uiModel.Get(); }

Brask::UICore::UIModel* UIModelPersistentAdapter::GetUIModel() const {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    return ui != nullptr && ui->IsInitialized() ? ui : nullptr;
}

void UIModelPersistentAdapter::ShowGameLoadingWindow(ILoadingWindowPresenter::WindowCreatedHandler onCreated) {
    Brask::UICore::UIModel* ui = GetUIModel();
    if (ui == nullptr) return;
    ui->ShowWindow<GameLoadingWindow>(ShowInHierarchyStrategy::ReleaseAll,
                                      [onCreated = std::move(onCreated)](GameLoadingWindow* window) {
                                          // Both checks matter: the handler takes a reference, so
                                          // a null window cannot be passed on, and calling an
                                          // empty std::function throws.
                                          if (window != nullptr && onCreated) onCreated(*window);
                                      });
}

void UIModelPersistentAdapter::ShowSceneLoadingWindow(bool smoothUITransition,
                                                      ISceneLoadingWindowPresenter::WindowCreatedHandler onCreated) {
    Brask::UICore::UIModel* ui = GetUIModel();
    if (ui == nullptr) return;
    auto created = [onCreated = std::move(onCreated)](SceneLoadingWindow* window) {
        if (window != nullptr && onCreated) onCreated(*window);
    };
    // The transitions are template arguments, so the runtime flag has to pick between two
    // instantiations; only the show transition differs. `created` is moved in just one branch per
    // call.
    if (smoothUITransition) {
        ui->ShowWindow<SceneLoadingWindow, Brask::UICore::UITransitionFadeIn, Brask::UICore::UITransitionFadeOut>(
            ShowInHierarchyStrategy::ReleaseAllCut, std::move(created));
    } else {
        ui->ShowWindow<SceneLoadingWindow, Brask::UICore::UITransitionNone, Brask::UICore::UITransitionFadeOut>(
            ShowInHierarchyStrategy::ReleaseAllCut, std::move(created));
    }
}

void UIModelPersistentAdapter::HideAllPanels() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->HideAllPanels();
}

void UIModelPersistentAdapter::ReleaseAllWorldWindows() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->ReleaseAllWorldWindows();
}

void UIModelPersistentAdapter::ReleaseAllTooltips() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->ReleaseAllTooltips();
}

void UIModelPersistentAdapter::ReleaseAllHints() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->ReleaseAllHints();
}

ISceneLoadingWindow* UIModelPersistentAdapter::GetSceneLoadingWindowOnTop() {
    Brask::UICore::UIModel* ui = GetUIModel();
    // A top window of another type casts to null, so the caller cannot tell it from having no
    // window or no ready facade.
    return ui != nullptr ? dynamic_cast<SceneLoadingWindow*>(ui->GetWindowOnTop()) : nullptr;
}

Engine::SubscriptionId UIModelPersistentAdapter::SubscribeUIEntityShowingCompleted(ShowingCompletedHandler handler) {
    Brask::UICore::UIModel* ui = _uiModel.Get();
    // 0 stands for "not subscribed" and is not recorded in the set.
    if (ui == nullptr || !handler) return 0;
    const Engine::SubscriptionId id =
        ui->Events().SubscribeUIEntityShowingCompleted([handler = std::move(handler)](UIEntity* entity) {
            // The handler runs for every entity that finishes showing, not just for loading
            // windows: any other type arrives as null, which the handler has to accept.
            handler(dynamic_cast<SceneLoadingWindow*>(entity));
        });
    _showingCompletedIds.insert(id);
    return id;
}

bool UIModelPersistentAdapter::UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) {
    // The erase is the ownership test: an id from elsewhere, or one already returned, gives false
    // and does not reach the facade. An own id gives true even when the facade is gone.
    if (_showingCompletedIds.erase(id) == 0) return false;
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->Events().UnsubscribeUIEntityShowingCompleted(id);
    return true;
}

void UIModelPersistentAdapter::ShowGameEndWindow() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->ShowWindow<GameEndWindow>();
}

void UIModelPersistentAdapter::ShowToast(std::string_view text) {
    Brask::UICore::UIModel* ui = GetUIModel();
    if (ui == nullptr) return;
    FloatingTextPanel* panel = ui->ShowOverlayingPanel<FloatingTextPanel>();
    if (panel == nullptr) return;
    // The text is copied into a std::string, so the caller's buffer need not outlive this call.
    panel->Init(std::make_shared<FloatingTextPanelViewModel>(*ui, std::string(text), false, glm::vec3(0.0f), false));
}

namespace {

// A function-local static is built on first use, so the opener can be set during another file's
// static initialisation. All adapters share it.
UIModelPersistentAdapter::CinematicWindowOpener& CinematicOpener() {
    static UIModelPersistentAdapter::CinematicWindowOpener opener;
    return opener;
}

UIModelPersistentAdapter::CinematicWindowCloser& CinematicCloser() {
    static UIModelPersistentAdapter::CinematicWindowCloser closer;
    return closer;
}

}  // namespace

// Replaces the former opener; passing an empty function clears it, after which ShowCinematicWindow
// only logs its warning.
void UIModelPersistentAdapter::SetCinematicWindowOpener(CinematicWindowOpener opener) {
    CinematicOpener() = std::move(opener);
}

void UIModelPersistentAdapter::SetCinematicWindowCloser(CinematicWindowCloser closer) {
    CinematicCloser() = std::move(closer);
}

void UIModelPersistentAdapter::ForceUpdateWorldWindowsPositions() {
    if (Brask::UICore::UIModel* ui = GetUIModel()) ui->ForceUpdateWorldWindowsPositions();
}

namespace {

// An empty `hint` leaves the dog button's own setting untouched, whereas a hint of false is
// written to it explicitly.
std::shared_ptr<GameplayWindowViewModel> MakeGameplayWindowViewModel(IModelsHolder& models, std::optional<bool> hint) {
    auto viewModel = std::make_shared<GameplayWindowViewModel>(models);
    // Before the window binds the dog button: its hint shows on open.
    if (hint)
        if (IDogScavengeButtonViewModel* dog = viewModel->DogScavengeButtonViewModel()) dog->SetHintEnabled(*hint);
    return viewModel;
}

}  // namespace

// Only a pointer to `models` goes into the callback, so the holder must stay alive until the
// window has been delivered.
void UIModelPersistentAdapter::ShowGameplayWindow(IModelsHolder& models, GameplayWindowOptions options) {
    Brask::UICore::UIModel* ui = GetUIModel();
    if (ui == nullptr) return;
    IModelsHolder* holder = &models;
    std::shared_ptr<GameplayWindowViewModel> ahead;
    Engine::Ref<GameplayWindow> prepared;
    // `created` decides the hint only once the window exists, so its presence rules out building
    // early: with viewModelFirst true and `created` set, `ahead` stays null and the callback makes
    // the view model.
    if (options.viewModelFirst && !options.created) {
        ahead = MakeGameplayWindowViewModel(models, options.dogScavengeHintEnabled);
        // The window the show takes waits idle in the pool: bound now as well,
        // the show only puts it up (binding the same view model again is nothing).
        if (GameplayWindow* idle = ui->PrepareWindow<GameplayWindow>()) {
            idle->Init(ahead);
            prepared = Engine::Ref<GameplayWindow>(idle);
        }
    }
    ui->ShowWindow<GameplayWindow>([this, holder, hint = options.dogScavengeHintEnabled,
                                    created = std::move(options.created), shown = std::move(options.shown),
                                    ahead = std::move(ahead), prepared](GameplayWindow* window) mutable {
        if (window == nullptr) return;
        std::shared_ptr<GameplayWindowViewModel> viewModel = std::move(ahead);
        // Another window came: the bound one lets its view model go, disposed.
        if (GameplayWindow* early = prepared.Get(); early != nullptr && early != window) {
            // If idle window A was bound above but the show delivers B, A is unbound here and B
            // gets a fresh view model below. If A itself is delivered, it keeps the one it has.
            early->Init(nullptr);
            viewModel = nullptr;
        }
        if (viewModel == nullptr) {
            // What the shower decides now that the window exists.
            if (created) hint = created();
            viewModel = MakeGameplayWindowViewModel(*holder, hint);
        }
        window->Init(viewModel);
        // Cleared before the test of `shown`, so that a show without a handler does not leave the
        // one from an earlier show waiting.
        _gameplayWindowShown = Engine::Subscription();
        if (!shown) return;
        _gameplayWindowShown =
            Engine::Subscription(window->ShowingCompleted, [this, shown = std::move(shown)](UIEntity*) {
                // `shown` lives inside the subscribed lambda, which the reset below may destroy,
                // so it is copied to the stack first. Resetting before the call makes it run once
                // and keeps any new subscription made by a ShowGameplayWindow call inside it.
                const std::function<void()> run = shown;
                _gameplayWindowShown = Engine::Subscription();
                run();
            });
    });
}

void UIModelPersistentAdapter::ShowCinematicWindow(bool withoutBlackBars) {
    Brask::UICore::UIModel* ui = GetUIModel();
    if (ui == nullptr) return;
    if (!CinematicOpener()) {
        Engine::Log::Warning("[UIModel] CinematicWindow cannot be shown: its window is not built yet");
        return;
    }
    CinematicOpener()(*ui, withoutBlackBars);
}

void UIModelPersistentAdapter::HideCinematicWindow() {
    Brask::UICore::UIModel* ui = GetUIModel();
    // With no closer set this does nothing and, unlike showing, logs no warning.
    if (ui != nullptr && CinematicCloser()) CinematicCloser()(*ui);
}

void UIModelPersistentAdapter::ShowGameEndWindowImmediately() {
    if (Brask::UICore::UIModel* ui = GetUIModel())
        ui->ShowWindowWithCustomAppearance<GameEndWindow, Brask::UICore::UITransitionNone>(
            ShowInHierarchyStrategy::ReleaseAllCut);
}

IGameplayWindow* UIModelPersistentAdapter::FindGameplayWindow() const {
    Brask::UICore::UIModel* ui = GetUIModel();
    return ui != nullptr ? ui->GetWindow<GameplayWindow>() : nullptr;
}

Engine::Event<UIEntity*>* UIModelPersistentAdapter::UIEntityShowingCompletedEvent() {
    Brask::UICore::UIModel* ui = GetUIModel();
    // The event object is a member of UICallbacksBridge, hence the cast; any other implementation
    // behind Events() gives null. The returned pointer is valid only as long as that bridge lives.
    auto* bridge = ui != nullptr ? dynamic_cast<Brask::UICore::UICallbacksBridge*>(&ui->Events()) : nullptr;
    return bridge != nullptr ? &bridge->UIEntityShowingCompleted : nullptr;
}

}  // namespace Tundralis::UI
