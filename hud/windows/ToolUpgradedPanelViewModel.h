#pragma once

#include <memory>
#include <string>

#include "hud/windows/IUpgradedPanelViewModel.h"
#include "hud/windows/UpgradedPanelCover.h"
#include "items/GatheringToolType.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
class UIOwner;
}  // namespace Brask::UICore

namespace Tundralis {
class IGameplayClock;
class ItemsSettings;
class TimeModel;
class Workshop;
namespace Gameplay {
class CharacterGatheringModel;
class GatheringToolsSettings;
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// The upgraded panel of a tool workbench after its tool is claimed: the held
// tool against the catalogue's tool one level below, under "AXE", "SHOVEL" or
// "TOOL". While it is up the bench's other windows hide behind an empty world
// window; two seconds of gameplay time after the panel is fully in, both go.
class ToolUpgradedPanelViewModel final : public IUpgradedPanelViewModel {
public:
    static constexpr float HideDelay = UpgradedPanelCover::HideDelay;

    struct Collaborators {
        Brask::UICore::UIModel* ui = nullptr;
        const ItemsSettings* items = nullptr;
        const Gameplay::GatheringToolsSettings* tools = nullptr;
        TimeModel* time = nullptr;
        const IGameplayClock* clock = nullptr;
        const Gameplay::CharacterGatheringModel* gathering = nullptr;
    };

    ToolUpgradedPanelViewModel(Collaborators collaborators, GatheringToolType type);
    ~ToolUpgradedPanelViewModel() override { Dispose(); }

    static const char* GetHeaderText(GatheringToolType type);

    const std::string& PreviousIcon() const override { return _previousToolIcon; }
    const std::string& Icon() const override { return _toolIcon; }
    int PreviousLevel() const override { return _previousLevel; }
    int NewLevel() const override { return _newLevel; }
    const std::string& HeaderText() const override { return _headerText; }
    const std::string& HeaderBackground() const override { return _headerBackground; }
    Engine::Color AccentColor() const override { return _accentColor; }
    void HandleShowCompleted() override;
    void Dispose() override;

    bool IsHideDue() const { return _cover != nullptr && _cover->IsHideDue(); }

private:
    Collaborators _c;
    Engine::Ref<Workshop> _workshop;
    std::string _toolIcon;
    std::string _previousToolIcon;
    int _previousLevel = 0;
    int _newLevel = 0;
    std::string _headerText;
    std::string _headerBackground;
    Engine::Color _accentColor = Engine::Color::White();
    std::unique_ptr<UpgradedPanelCover> _cover;
};

}  // namespace Tundralis::UI
