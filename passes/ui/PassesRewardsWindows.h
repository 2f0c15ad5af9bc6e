#pragma once

#include <functional>
#include <vector>

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class ItemsSettings;
class Reward;
}  // namespace Tundralis

namespace Tundralis::UI {

class FlyingResourcesFacadeModel;

// What the passes and the daily missions show of the rewards a claim granted:
// the shared rewards window on top, its view model built at once (the
// rewards last only as long as the claim). The flights go through the
// facade (none without it).
class PassesRewardsWindows {
public:
    using Presenter = std::function<void(const std::vector<const Reward*>& granted)>;

    // A battle pass stage, only while the battle pass window is up: every item to the backpack.
    static Presenter BattlePass(Brask::UICore::UIModel* ui, FlyingResourcesFacadeModel* flights, const ItemsSettings* items);
    // A scavenge pass stage, only while its window is up: the snowmobile token flies to that window, the rest to the backpack.
    static Presenter ScavengePass(Brask::UICore::UIModel* ui, FlyingResourcesFacadeModel* flights,
                                  const ItemsSettings* items);
    // A daily milestone: resources and currencies to the bar, the rest to the backpack.
    static Presenter DailyMilestone(Brask::UICore::UIModel* ui, FlyingResourcesFacadeModel* flights,
                                    const ItemsSettings* items);
};

}  // namespace Tundralis::UI
