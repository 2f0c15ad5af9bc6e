#pragma once

#include <memory>
#include <string>

#include "hud/windows/IUpgradedPanelViewModel.h"
#include "hud/windows/UpgradedPanelCover.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class IGameplayClock;
class InventoryModel;
class MultiCrafter;
class TimeModel;

// The upgraded panel after a claimed suit upgrade: the owned suit's icon, its
// level before (never below 0) and now under "Thermo Suit", the suit
// settings' header and accent. While it is up the station's other windows
// hide behind an empty world window; two gameplay seconds after the panel is
// fully in, both go.
class ThermoSuitUpgradedPanelViewModel final : public UI::IUpgradedPanelViewModel {
public:
    static constexpr const char* Header = "Thermo Suit";

    // The station is the scene's thermo-suit crafter (null: nothing is covered).
    ThermoSuitUpgradedPanelViewModel(Brask::UICore::UIModel* ui, TimeModel* time, const IGameplayClock* clock,
                                     InventoryModel& inventory, MultiCrafter* station);
    ~ThermoSuitUpgradedPanelViewModel() override { Dispose(); }

    const std::string& PreviousIcon() const override { return _icon; }
    const std::string& Icon() const override { return _icon; }
    int PreviousLevel() const override { return _newLevel > 0 ? _newLevel - 1 : 0; }
    int NewLevel() const override { return _newLevel; }
    const std::string& HeaderText() const override { return _headerText; }
    const std::string& HeaderBackground() const override { return _headerBackground; }
    Engine::Color AccentColor() const override { return _accentColor; }
    void HandleShowCompleted() override;
    void Dispose() override;

private:
    std::string _icon;
    int _newLevel = 0;
    std::string _headerText = Header;
    std::string _headerBackground;
    Engine::Color _accentColor = Engine::Color::White();
    std::unique_ptr<UI::UpgradedPanelCover> _cover;
};

}  // namespace Tundralis
