/*
 * Holds the state behind one tool's HUD view: the reactive properties the view reads and the
 * collaborators they are filled from. The constructor fills and wires them, events and the frame
 * tick then write to them, and Dispose stops this while the last values stay readable.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "crafting/WorkshopId.h"
#include "crafting/views/CraftingViewsContext.h"
#include "crafting/views/IToolViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/GatheringToolType.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"

namespace Tundralis {

namespace Gameplay {
class IHeldToolsSource;
class IToolBooster;
// player/gathering/BoosterType.h lists the values.
enum class BoosterType : std::int32_t;
}  // namespace Gameplay

// The HUD's view of the held gathering tool of one kind: its level, its
// running upgrade at the kind's workbench, the boost glow and the skip.
class ToolViewModel final : public IToolViewModel {
public:
    // The pointers are borrowed, not owned. held is asked again at each tool change, so it has to
    // live until Dispose.
    struct Tool {
        GatheringToolType type = GatheringToolType::Main;
        // The kind's booster (from its type settings).
        Gameplay::BoosterType boosterType{};
        Gameplay::IHeldToolsSource* held = nullptr;
        Gameplay::IToolBooster* booster = nullptr;
        Engine::Event<Gameplay::BoosterType, bool>* boosterChanged = nullptr;
    };

    ToolViewModel(const CraftingViewsContext& context, Tool tool);

    // The getters hand out references to members, so a binding is valid only while this object
    // lives.
    Brask::Reactive::IReactiveProperty<bool>& IsVisible() override { return _isVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsUpgradingStateVisible() override { return _isUpgradingStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsUpgradingCompleteStateVisible() override { return _isUpgradingCompleteStateVisible; }
    Brask::Reactive::IReactiveProperty<bool>& IsBoostActive() override { return _isBoostActive; }
    Brask::Reactive::IReactiveProperty<bool>& IsSkipTimeVisible() override { return _isSkipTimeVisible; }
    Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() override { return _timeLeft; }
    Brask::Reactive::IReactiveProperty<std::string>& CurrentToolIcon() override { return _currentToolIcon; }
    Brask::Reactive::IReactiveProperty<std::string>& CurrentLevelText() override { return _currentLevelText; }
    Brask::Reactive::IReactiveProperty<float>& UpgradeProgress() override { return _upgradeProgress; }

    WorkshopId Workbench() const { return _workbench; }
    void HandleSkipTimeClick() override;
    // The subscribed callbacks capture this, so nothing may fire them once the object is gone. A
    // second call finds an empty list and does nothing.
    void Dispose() override;

    // The frame tick's step, also for tests.
    void UpdateProgress();
    // "01:15" from a minute on, else the largest unit ("59s").
    static std::string UpgradeTimeText(float secondsLeft);

private:
    void UpdateCraftingState();
    // Also runs on each tool change. It does not look at which tool changed but reads the held one
    // of its kind again.
    void UpdateTool();

    CraftingViewsContext _context;
    Tool _tool;
    // Derived once from the tool's type; craft events are matched against it.
    WorkshopId _workbench;
    Brask::Reactive::ReactiveProperty<bool> _isVisible;
    Brask::Reactive::ReactiveProperty<bool> _isUpgradingStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isUpgradingCompleteStateVisible;
    Brask::Reactive::ReactiveProperty<bool> _isBoostActive;
    Brask::Reactive::ReactiveProperty<bool> _isSkipTimeVisible;
    Brask::Reactive::ReactiveProperty<std::string> _timeLeft;
    Brask::Reactive::ReactiveProperty<std::string> _currentToolIcon;
    Brask::Reactive::ReactiveProperty<std::string> _currentLevelText;
    Brask::Reactive::ReactiveProperty<float> _upgradeProgress;
    // The second count last written as text. Real counts are clamped to 0 or more, so -1 makes the
    // first tick of an upgrade write.
    std::int64_t _shownSeconds = -1;
    // Declared last, so it is destroyed first, before the properties its callbacks write to.
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Tundralis
