#pragma once

#include <memory>
#include <string>

#include "hud/windows/IUpgradedPanelViewModel.h"
#include "hud/windows/UpgradedPanelCover.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "tasks/kinds/ProgressableId.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class IGameplayClock;
class ProgressableWorkshop;
class ProgressablesModel;
class TimeModel;

// The upgraded panel of a progressable station after its upgrade is claimed:
// its icon, the level before and after under its title, its category's header
// and accent. While it is up the station's other windows hide behind an empty
// world window; two seconds of gameplay time after the panel is fully in,
// both go.
class ProgressableUpgradedPanelViewModel final : public UI::IUpgradedPanelViewModel {
public:
    static constexpr float HideDelay = UI::UpgradedPanelCover::HideDelay;

    ProgressableUpgradedPanelViewModel(ProgressableId id, Brask::UICore::UIModel* ui, TimeModel* time,
                                       const IGameplayClock* clock, const ProgressablesModel& progressables);
    ~ProgressableUpgradedPanelViewModel() override { Dispose(); }

    const std::string& PreviousIcon() const override { return _icon; }
    const std::string& Icon() const override { return _icon; }
    int PreviousLevel() const override { return _newLevel - 1; }
    int NewLevel() const override { return _newLevel; }
    const std::string& HeaderText() const override { return _headerText; }
    const std::string& HeaderBackground() const override { return _headerBackground; }
    Engine::Color AccentColor() const override { return _accentColor; }
    void HandleShowCompleted() override;
    void Dispose() override;

private:
    Engine::Ref<ProgressableWorkshop> _workshop;
    std::string _icon;
    int _newLevel = 0;
    std::string _headerText;
    std::string _headerBackground;
    Engine::Color _accentColor = Engine::Color::White();
    std::unique_ptr<UI::UpgradedPanelCover> _cover;
};

}  // namespace Tundralis
