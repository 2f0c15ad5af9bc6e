#pragma once

#include <functional>
#include <unordered_set>

#include "crafting/views/IToastPresenter.h"
#include "hud/interstitial/InterstitialPanelPresenter.h"
#include "hud/inventory/CombatStatReportPanelPresenter.h"
#include "hud/strips/VisionBlockPanelPresenter.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/IVisionBlockPanel.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/IInterstitialPanelPresenter.h"
#include "spine/loading/ILoadingWindowPresenter.h"
#include "spine/models/ModelBase.h"
#include "spine/progress/IGameEndWindowPresenter.h"
#include "spine/switching/ISceneLoadingWindowPresenter.h"
#include "world/cinematics/IGameplayWindowsPresenter.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class TimeModel;
}

namespace Tundralis::UI {

// The persistent scene's UI facade as the 2nd persistent model: the facade is
// a scene component that knows nothing of the spine, so this model stands for
// it in the holder and opens the loading and game-end windows through it.
// Every call is dropped once the facade's object is gone (at teardown the
// scene may go before the persistent models are disposed).
class UIModelPersistentAdapter final : public ModelBase,
                                       public ILoadingWindowPresenter,
                                       public ISceneLoadingWindowPresenter,
                                       public IGameEndWindowPresenter,
                                       public IToastPresenter,
                                       public IVisionBlockPanel,
                                       public IGameplayWindowsPresenter,
                                       public IGameplayWindowSource,
                                       public IInterstitialPanelPresenter,
                                       public ICombatStatReportPanelSource {
public:
    // Shows the cinematic window on the facade; the window's library sets it.
    // Static: survives a whole-game reload.
    using CinematicWindowOpener = std::function<void(Brask::UICore::UIModel&, bool withoutBlackBars)>;
    static void SetCinematicWindowOpener(CinematicWindowOpener opener);
    using CinematicWindowCloser = std::function<void(Brask::UICore::UIModel&)>;
    static void SetCinematicWindowCloser(CinematicWindowCloser closer);

    // `timeModel` finds the game clock the interstitial countdown panel
    // refreshes on (made after this model); none: the panel shows its first reading.
    explicit UIModelPersistentAdapter(Brask::UICore::UIModel& uiModel, std::function<TimeModel*()> timeModel = {});
    ~UIModelPersistentAdapter() override;

    // Null once the facade's object is gone or before its set-up.
    Brask::UICore::UIModel* GetUIModel() const;
    // The facade whether set up or not (null once its object is gone), for
    // holders that keep it from before its set-up.
    Brask::UICore::UIModel* Facade() const;
    IGameplayWindow* FindGameplayWindow() const override;
    Engine::Event<Brask::UICore::UIEntity*>* UIEntityShowingCompletedEvent() override;

    // ShowWindow<GameLoadingWindow> with ReleaseAll.
    void ShowGameLoadingWindow(ILoadingWindowPresenter::WindowCreatedHandler onCreated) override;

    // ShowWindow<SceneLoadingWindow, fade-in or none, fade-out> with ReleaseAllCut.
    void ShowSceneLoadingWindow(bool smoothUITransition,
                                ISceneLoadingWindowPresenter::WindowCreatedHandler onCreated) override;
    void HideAllPanels() override;
    void ReleaseAllWorldWindows() override;
    void ReleaseAllTooltips() override;
    void ReleaseAllHints() override;
    ISceneLoadingWindow* GetSceneLoadingWindowOnTop() override;
    Engine::SubscriptionId SubscribeUIEntityShowingCompleted(ShowingCompletedHandler handler) override;
    bool UnsubscribeUIEntityShowingCompleted(Engine::SubscriptionId id) override;

    // ShowWindow<GameEndWindow> with the default strategy.
    void ShowGameEndWindow() override;

    // A new FloatingTextPanel on the overlaying layer (default flat strategy)
    // with the text at the panel's centre on the game clock.
    void ShowToast(std::string_view text) override;

    // The full-screen blocker (VisionBlockPanel) on the overlaying layer.
    void Show() override { _visionBlock.Show(); }
    void Hide() override { _visionBlock.Hide(); }
    void SetOpacity(float opacity) override { _visionBlock.SetOpacity(opacity); }
    VisionBlockPanelPresenter& VisionBlock() { return _visionBlock; }

    // The countdown before an interstitial (InterstitialPanel on the overlaying layer).
    void ShowInterstitialPanel(const IInterstitialCountdown& countdown) override {
        _interstitialPanel.ShowInterstitialPanel(countdown);
    }
    void InterstitialStarts() override { _interstitialPanel.InterstitialStarts(); }
    void HideInterstitialPanel() override { _interstitialPanel.HideInterstitialPanel(); }
    InterstitialPanelPresenter& CountdownPanel() { return _interstitialPanel; }

    // The stats report's panel (CombatStatReportPanel on the overlaying layer).
    ICombatStatReportPanel* CombatStatReportPanel() override { return &_combatStatReport; }
    CombatStatReportPanelPresenter& CombatStatReport() { return _combatStatReport; }

    void ForceUpdateWorldWindowsPositions() override;
    // GameplayWindow with the default strategy; once created it is given a
    // new GameplayWindowViewModel over `models`.
    void ShowGameplayWindow(IModelsHolder& models, GameplayWindowOptions options) override;
    // The cinematic window through its opener (a warning while none is set).
    void ShowCinematicWindow(bool withoutBlackBars = false) override;
    void HideCinematicWindow() override;
    // GameEndWindow without a show transition, with ReleaseAllCut.
    void ShowGameEndWindowImmediately() override;

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    // Runs the show's `shown` once the window finished showing.
    Engine::Subscription _gameplayWindowShown;
    // The bridge does not answer whether an id was its own.
    std::unordered_set<Engine::SubscriptionId> _showingCompletedIds;
    VisionBlockPanelPresenter _visionBlock;
    InterstitialPanelPresenter _interstitialPanel;
    CombatStatReportPanelPresenter _combatStatReport;
};

}  // namespace Tundralis::UI
