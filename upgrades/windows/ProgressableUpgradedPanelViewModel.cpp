#include "upgrades/windows/ProgressableUpgradedPanelViewModel.h"

#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/UpgradedPanel.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/ProgressableSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/windows/ProgressableUpgradeGoWindowViewModel.h"

namespace Tundralis {

ProgressableUpgradedPanelViewModel::ProgressableUpgradedPanelViewModel(ProgressableId id, Brask::UICore::UIModel* ui,
                                                                       TimeModel* time, const IGameplayClock* clock,
                                                                       const ProgressablesModel& progressables)
    : _ui(ui), _clock(clock), _workshop(progressables.GetWorkshop(id)), _newLevel(progressables.GetCurrentLevel(id)) {
    if (const ProgressableSettings* settings = progressables.Settings().Get(id)) {
        _icon = settings->Icon();
        _headerText = settings->Title();
        if (const ProgressableViewData* look = progressables.Settings().GetViewData(settings->Category())) {
            _headerBackground = look->HeaderBackground;
            _accentColor = look->AccentColor;
        }
    }
    ProgressableWorkshop* station = _workshop.Get();
    if (Brask::UICore::UIOwner* owner = station != nullptr ? ProgressableUpgradeGoWindowViewModel::OwnerOf(*station) : nullptr;
        owner != nullptr && _ui != nullptr)
        _ui->ShowWorldWindow<UI::EmptyWorldWindow>(owner, Brask::UICore::ShowInHierarchyStrategy::HideAllCut);
    if (time != nullptr) _frameTick = Engine::Subscription(time->FrameTick, [this](int) { OnFrame(); });
}

void ProgressableUpgradedPanelViewModel::HandleShowCompleted() {
    // The gameplay clock stops while paused: pausing delays the hiding.
    if (_clock != nullptr) _hideTime = _clock->Time() + HideDelay;
}

void ProgressableUpgradedPanelViewModel::OnFrame() {
    if (_hideTime == std::numeric_limits<float>::max() || _clock == nullptr || _clock->Time() < _hideTime) return;
    _hideTime = std::numeric_limits<float>::max();
    if (_ui == nullptr) return;
    ProgressableWorkshop* station = _workshop.Get();
    if (Brask::UICore::UIOwner* owner = station != nullptr ? ProgressableUpgradeGoWindowViewModel::OwnerOf(*station) : nullptr)
        _ui->HideWorldWindow<UI::EmptyWorldWindow>(owner);
    _ui->HideUnderlyingPanel<UI::UpgradedPanel>();
}

}  // namespace Tundralis
