/*
 * Covers a station with an empty window on construction and takes it away after a countdown. Frame
 * ticks compare the gameplay clock with _hideTime, whose largest float value means that no
 * countdown is running.
 */
#include "hud/windows/UpgradedPanelCover.h"

#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/UpgradedPanel.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "ui_framework/world/UIOwner.h"

namespace Tundralis::UI {

UpgradedPanelCover::UpgradedPanelCover(Brask::UICore::UIModel* ui, TimeModel* time, const IGameplayClock* clock,
                                       Brask::UICore::UIOwner* owner)
    : _ui(ui), _clock(clock), _owner(owner) {
    if (_ui != nullptr && owner != nullptr)
        _ui->ShowWorldWindow<EmptyWorldWindow>(owner, Brask::UICore::ShowInHierarchyStrategy::HideAllCut);
    if (time != nullptr) _frameTick = Engine::Subscription(time->FrameTick, [this](int) { OnFrame(); });
}

void UpgradedPanelCover::StartCountdown() {
    // With the clock at 10.5 the deadline is 12.5; a second call before then moves it later.
    if (_clock != nullptr) _hideTime = _clock->Time() + HideDelay;
}

void UpgradedPanelCover::OnFrame() {
    if (!IsHideDue() || _clock == nullptr || _clock->Time() < _hideTime) return;
    // Cleared before the hiding calls, so a tick during or after them finds nothing due.
    _hideTime = std::numeric_limits<float>::max();
    if (_ui == nullptr) return;
    // The owner may be gone by now; the upgraded panels are hidden all the same.
    if (Brask::UICore::UIOwner* owner = _owner.Get()) _ui->HideWorldWindow<EmptyWorldWindow>(owner);
    _ui->HideUnderlyingPanel<UpgradedPanel>();
}

}  // namespace Tundralis::UI
