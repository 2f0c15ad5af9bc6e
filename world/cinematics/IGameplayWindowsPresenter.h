#pragma once

#include <functional>
#include <optional>

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// What the game states need of the UI facade and the HUD's windows (the UI
// model implements it).
class IGameplayWindowsPresenter {
public:
    // Options of one HUD show.
    struct GameplayWindowOptions {
        // Applied to the dog-scavenge button's hint when the view model has that button.
        std::optional<bool> dogScavengeHintEnabled;
        // Runs when the window has been created, before its view model is
        // bound; the hint it answers (none: the button keeps its own) is
        // applied instead of dogScavengeHintEnabled.
        std::function<std::optional<bool>()> created;
        // Runs once, when the window has finished showing.
        std::function<void()> shown;
        // The view model is made when the show is asked, not when the window
        // is made (without `created`): a show asked as the loading ends makes
        // it under the loading screen, and the window's first frame only binds it.
        bool viewModelFirst = false;
    };

    virtual ~IGameplayWindowsPresenter() = default;

    // UIModel.ForceUpdateWorldWindowsPositions.
    virtual void ForceUpdateWorldWindowsPositions() = 0;
    // ShowWindow<GameplayWindow> with the default strategy; once created the
    // window is initialised with a new GameplayWindowViewModel over `models`.
    virtual void ShowGameplayWindow(IModelsHolder& models, GameplayWindowOptions options) = 0;
    // ShowWindow<CinematicWindow> with the HideAllCut strategy; without black
    // bars it is shown with the movie-without-black-bars transition.
    virtual void ShowCinematicWindow(bool withoutBlackBars = false) = 0;
    // HideWindow<CinematicWindow>.
    virtual void HideCinematicWindow() = 0;
    // ShowWindow<GameEndWindow> with UITransitionNone as its show transition
    // and the ReleaseAllCut strategy.
    virtual void ShowGameEndWindowImmediately() = 0;
};

}  // namespace Tundralis::UI
