#pragma once

#include <limits>

#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
class UIOwner;
}  // namespace Brask::UICore

namespace Tundralis {
class IGameplayClock;
class TimeModel;
}  // namespace Tundralis

namespace Tundralis::UI {

// What an upgraded panel does to its station while it is up: an empty world
// window over the station's owner hides its other windows; once counted down
// (two gameplay seconds after the panel is fully in; pausing stops the clock)
// the cover and every upgraded panel go, once.
class UpgradedPanelCover {
public:
    static constexpr float HideDelay = 2.0f;

    UpgradedPanelCover(Brask::UICore::UIModel* ui, TimeModel* time, const IGameplayClock* clock,
                       Brask::UICore::UIOwner* owner);
    UpgradedPanelCover(const UpgradedPanelCover&) = delete;
    UpgradedPanelCover& operator=(const UpgradedPanelCover&) = delete;

    void StartCountdown();
    bool IsHideDue() const { return _hideTime != std::numeric_limits<float>::max(); }
    void Dispose() { _frameTick.Reset(); }

private:
    void OnFrame();

    Brask::UICore::UIModel* _ui;
    const IGameplayClock* _clock;
    Engine::Ref<Brask::UICore::UIOwner> _owner;
    float _hideTime = std::numeric_limits<float>::max();
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis::UI
