/*
 * Puts the HUD's windows, views, animations and debug tools into the type registry under string
 * names, and connects the cinematic window to the persistent UI adapter. The entries come first,
 * then four row helpers, then the adapter's opener and closer, and last the debug types. No step
 * uses the result of another. Many of the includes serve only to make a class known for its single
 * entry below.
 */
#include "hud/windows/RegisterHudWindowTypes.h"

#include "hud/anim/AnchorMovementUITweenAnimation.h"
#include "hud/anim/AnimatedProgress.h"
#include "hud/anim/BounceAnimation.h"
#include "hud/anim/ClickablePanelAnimation.h"
#include "hud/anim/ClockAnimation.h"
#include "hud/anim/FloatAnimation.h"
#include "hud/anim/FloatWithFadeAnimation.h"
#include "hud/anim/PulsationAnimation.h"
#include "hud/anim/PunchAnimation.h"
#include "hud/anim/RotateAnimation.h"
#include "hud/anim/ScaleUpDownAnimation.h"
#include "hud/anim/ShakingAnimation.h"
#include "hud/dev/DebugAddEquipmentView.h"
#include "hud/dev/DebugAddItemsView.h"
#include "hud/dev/DebugCompanionFriendshipView.h"
#include "hud/dev/DebugExpeditionSelectView.h"
#include "hud/dev/DebugFocusCameraCutsceneView.h"
#include "hud/dev/DebugGiveShovelView.h"
#include "hud/dev/DebugGiveToolView.h"
#include "hud/dev/DebugSceneSwitchView.h"
#include "hud/dev/DebugSpawnEnemyView.h"
#include "hud/dev/DebugTaskSwitchView.h"
#include "hud/dev/DebugTemperatureView.h"
#include "hud/dev/DebugTimeView.h"
#include "hud/dev/DebugWindow.h"
#include "hud/dev/LoggerWindow.h"
#include "hud/dev/OnGUIDebugOverlay.h"
#include "hud/dev/SaveView.h"
#include "hud/dev/SavesView.h"
#include "hud/dev/ScreenshotCapture.h"
#include "hud/rewards/RewardsWindow.h"
#include "hud/windows/AdIcon.h"
#include "hud/windows/BigObjectiveMicroTask.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/windows/BigObjectiveRows.h"
#include "hud/windows/BigObjectiveTaskListWindow.h"
#include "hud/windows/BigObjectiveWindow.h"
#include "hud/windows/ComingSoonGoWindow.h"
#include "hud/windows/ComingSoonRow.h"
#include "hud/windows/CraftAvailableView.h"
#include "hud/windows/CraftItemView.h"
#include "hud/windows/EquipmentCraftItemView.h"
#include "hud/windows/FindableCraftItemView.h"
#include "hud/windows/CompleteView.h"
#include "hud/windows/CraftWorldWindow.h"
#include "hud/windows/LeaveWithResourcesInfoWindow.h"
#include "hud/windows/ProgressView.h"
#include "hud/windows/UIVideoPlayer.h"
#include "hud/windows/UpgradedPanel.h"
#include "hud/windows/DestroyTaskGoWindow.h"
#include "hud/windows/GatheringToolUpgradeWorldWindow.h"
#include "hud/windows/ShovelUpgradeWorldWindow.h"
#include "hud/windows/ToolUpgradeAvailableView.h"
#include "hud/windows/WorkshopRows.h"
#include "hud/windows/UpgradeRequirementView.h"
#include "hud/windows/DisplayItemsWindow.h"
#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/InteractableProgressionWindow.h"
#include "hud/windows/SharedWorldWindows.h"
#include "hud/windows/ShowItemsSimpleWindow.h"
#include "hud/windows/SettingsWindow.h"
#include "hud/windows/SimpleButtonGoWindow.h"
#include "hud/windows/SimpleNpcGoWindow.h"
#include "hud/windows/CinematicWindow.h"
#include "ui_framework/transitions/UITransitionMovieWithoutBlackBarsAppearance.h"
#include "hud/windows/ProgressBarView.h"
#include "hud/windows/TwoFillersSlider.h"
#include "hud/anim/RotatingElement.h"
#include "hud/anim/StatViewAnimationController.h"
#include "hud/anim/TimeSliceOscilloscopeBars.h"
#include "hud/temperature/TemperatureFreezingView.h"
#include "hud/temperature/TemperatureView.h"
#include "platform/core/TypeRegistry.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

// A class written without a qualifier is named under Tundralis.UI, one under Debug:: under
// Tundralis.Debug, and the one under Gameplay:: under Tundralis.Gameplay. The strings are plain
// literals, so the compiler does not notice when a class is renamed and its string is not, or when
// a string is paired with the wrong class.
void RegisterHudWindowTypes(Engine::TypeRegistry& types) {
    // This class is also used further down, where the opener and the closer pick it by template
    // argument and not by this string.
    types.Register<CinematicWindow>("Tundralis.UI.CinematicWindow");
    // Shared by the expedition and the scavenge exits.
    types.Register<Gameplay::LeaveWithResourcesInfoWindow>("Tundralis.Gameplay.LeaveWithResourcesInfoWindow");
    // The window, its micro task and its task list have separate entries; the rows are left to
    // RegisterBigObjectiveRows below.
    types.Register<BigObjectiveWindow>("Tundralis.UI.BigObjectiveWindow");
    types.Register<BigObjectiveMicroTask>("Tundralis.UI.BigObjectiveMicroTask");
    types.Register<BigObjectiveTaskListWindow>("Tundralis.UI.BigObjectiveTaskListWindow");
    types.Register<SimpleButtonGoWindow>("Tundralis.UI.SimpleButtonGoWindow");
    types.Register<SimpleNpcGoWindow>("Tundralis.UI.SimpleNpcGoWindow");
    types.Register<SettingsWindow>("Tundralis.UI.SettingsWindow");
    types.Register<DestroyTaskGoWindow>("Tundralis.UI.DestroyTaskGoWindow");
    types.Register<ComingSoonGoWindow>("Tundralis.UI.ComingSoonGoWindow");
    // The base has an entry and a string of its own beside CraftWorldWindow. No header by its name
    // is included above, so it comes in through another one.
    types.Register<CraftWorldWindowBase>("Tundralis.UI.CraftWorldWindowBase");
    types.Register<CraftWorldWindow>("Tundralis.UI.CraftWorldWindow");
    types.Register<CraftAvailableView>("Tundralis.UI.CraftAvailableView");
    types.Register<CraftItemView>("Tundralis.UI.CraftItemView");
    types.Register<FindableCraftItemView>("Tundralis.UI.FindableCraftItemView");
    types.Register<EquipmentCraftItemView>("Tundralis.UI.EquipmentCraftItemView");
    // Like CraftWorldWindowBase, this class has no include of its own name here and arrives
    // through another header. Dropping an include that seems to serve a single entry can therefore
    // break a second one.
    types.Register<ToolUpgradeWorldWindow>("Tundralis.UI.ToolUpgradeWorldWindow");
    types.Register<GatheringToolUpgradeWorldWindow>("Tundralis.UI.GatheringToolUpgradeWorldWindow");
    types.Register<ShovelUpgradeWorldWindow>("Tundralis.UI.ShovelUpgradeWorldWindow");
    types.Register<ToolUpgradeAvailableView>("Tundralis.UI.ToolUpgradeAvailableView");
    types.Register<UpgradeRequirementView>("Tundralis.UI.UpgradeRequirementView");
    types.Register<CompleteView>("Tundralis.UI.CompleteView");
    // The panel holds a reference to a UIVideoPlayer, read from its _videoPlayer field, so the
    // player it plays milestone clips with is registered as a type too.
    types.Register<ProgressView>("Tundralis.UI.ProgressView");
    types.Register<UIVideoPlayer>("Tundralis.UI.UIVideoPlayer");
    types.Register<UpgradedPanel>("Tundralis.UI.UpgradedPanel");
    types.Register<EmptyWorldWindow>("Tundralis.UI.EmptyWorldWindow");
    types.Register<InteractableProgressionWindow>("Tundralis.UI.InteractableProgressionWindow");
    // The ItemsListWindow template has no entry: its click handler is pure virtual, so it cannot
    // be created by itself, and a window built on it needs an entry under its own name.
    types.Register<ShowItemsSimpleWindow>("Tundralis.UI.ShowItemsSimpleWindow");
    types.Register<DisplayItemsWindow>("Tundralis.UI.DisplayItemsWindow");
    types.Register<RewardsWindow>("Tundralis.UI.RewardsWindow");
    types.Register<AdIcon>("Tundralis.UI.AdIcon");
    // Entries are not limited to windows: this one is a plain component that sits inside other UI.
    types.Register<ProgressBarView>("Tundralis.UI.ProgressBarView");
    types.Register<TwoFillersSlider>("Tundralis.UI.TwoFillersSlider");
    types.Register<PulsationAnimation>("Tundralis.UI.PulsationAnimation");
    types.Register<FloatWithFadeAnimation>("Tundralis.UI.FloatWithFadeAnimation");
    types.Register<PunchAnimation>("Tundralis.UI.PunchAnimation");
    types.Register<TemperatureView>("Tundralis.UI.TemperatureView");
    types.Register<RotatingElement>("Tundralis.UI.RotatingElement");
    types.Register<StatViewAnimationController>("Tundralis.UI.StatViewAnimationController");
    types.Register<TimeSliceOscilloscopeBars>("Tundralis.UI.TimeSliceOscilloscopeBars");
    types.Register<TemperatureFreezingView>("Tundralis.UI.TemperatureFreezingView");
    types.Register<RotateAnimation>("Tundralis.UI.RotateAnimation");
    types.Register<ScaleUpDownAnimation>("Tundralis.UI.ScaleUpDownAnimation");
    types.Register<ShakingAnimation>("Tundralis.UI.ShakingAnimation");
    types.Register<BounceAnimation>("Tundralis.UI.BounceAnimation");
    types.Register<ClockAnimation>("Tundralis.UI.ClockAnimation");
    types.Register<FloatAnimation>("Tundralis.UI.FloatAnimation");
    types.Register<AnchorMovementUITweenAnimation>("Tundralis.UI.AnchorMovementUITweenAnimation");
    types.Register<ClickablePanelAnimation>("Tundralis.UI.ClickablePanelAnimation");
    types.Register<AnimatedProgress>("Tundralis.UI.AnimatedProgress");
    // The four row helpers are not given the registry, unlike the entries around them, so a new
    // row type belongs in its helper and not in this list.
    SharedWorldWindows::RegisterRows();
    RegisterBigObjectiveRows();
    RegisterComingSoonRow();
    RegisterWorkshopRows();
    // The adapter is handed functions taking the UI model, so the choice of window class,
    // appearance and strategy stays here. The lambdas capture nothing: the model is passed at each
    // call, and no reference to it is held between calls.
    UIModelPersistentAdapter::SetCinematicWindowOpener([](Brask::UICore::UIModel& ui, bool withoutBlackBars) {
        // Both branches open the same window with the same HideAllCut strategy; only the
        // appearance differs. With true the movie transition without black bars is named, with
        // false the window opens through the ordinary ShowWindow. A change of strategy has to be
        // made in both.
        if (withoutBlackBars)
            ui.ShowWindowWithCustomAppearance<CinematicWindow, Brask::UICore::UITransitionMovieWithoutBlackBarsAppearance>(
                Brask::UICore::ShowInHierarchyStrategy::HideAllCut);
        else
            ui.ShowWindow<CinematicWindow>(Brask::UICore::ShowInHierarchyStrategy::HideAllCut);
    });
    // Hides by window type alone, so the caller need not remember which of the two appearances it
    // opened with. The opener and the closer must go on naming the same class, or the window that
    // was opened would not be the one hidden.
    UIModelPersistentAdapter::SetCinematicWindowCloser(
        [](Brask::UICore::UIModel& ui) { ui.HideWindow<CinematicWindow>(); });
    // The debug types are registered without any condition in this function, so the hud/dev
    // headers are needed whenever it is compiled.
    types.Register<Debug::DebugSceneSwitchView>("Tundralis.Debug.DebugSceneSwitchView");
    types.Register<Debug::DebugExpeditionSelectView>("Tundralis.Debug.DebugExpeditionSelectView");
    types.Register<Debug::DebugFocusCameraCutsceneView>("Tundralis.Debug.DebugFocusCameraCutsceneView");
    types.Register<Debug::DebugTaskSwitchView>("Tundralis.Debug.DebugTaskSwitchView");
    types.Register<Debug::DebugAddItemsView>("Tundralis.Debug.DebugAddItemsView");
    types.Register<Debug::DebugGiveToolView>("Tundralis.Debug.DebugGiveToolView");
    types.Register<Debug::DebugGiveShovelView>("Tundralis.Debug.DebugGiveShovelView");
    types.Register<Debug::DebugSpawnEnemyView>("Tundralis.Debug.DebugSpawnEnemyView");
    types.Register<Debug::DebugAddEquipmentView>("Tundralis.Debug.DebugAddEquipmentView");
    types.Register<Debug::DebugTimeView>("Tundralis.Debug.DebugTimeView");
    types.Register<Debug::DebugTemperatureView>("Tundralis.Debug.DebugTemperatureView");
    types.Register<Debug::DebugCompanionFriendshipView>("Tundralis.Debug.DebugCompanionFriendshipView");
    // SavesView and SaveView are two classes whose names, strings and headers differ by one
    // letter; keep each string with its own class.
    types.Register<Debug::SavesView>("Tundralis.Debug.SavesView");
    types.Register<Debug::SaveView>("Tundralis.Debug.SaveView");
    types.Register<Debug::LoggerWindow>("Tundralis.Debug.LoggerWindow");
    // The debug window is an entry like its views above, so a new debug view needs both an include
    // and a line here.
    types.Register<Debug::DebugWindow>("Tundralis.Debug.DebugWindow");
    types.Register<Debug::OnGUIDebugOverlay>("Tundralis.Debug.OnGUIDebugOverlay");
    types.Register<Debug::ScreenshotCapture>("Tundralis.Debug.ScreenshotCapture");
}

}  // namespace Tundralis::UI
