#include "hud/windows/ToolUpgradedPanelViewModel.h"

#include "crafting/IWorkshopAvailability.h"
#include "crafting/Workshop.h"
#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "hud/windows/EmptyWorldWindow.h"
#include "hud/windows/UpgradedPanel.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "spine/connection/IGameplayClock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

ToolUpgradedPanelViewModel::ToolUpgradedPanelViewModel(Collaborators collaborators, GatheringToolType type)
    : _c(collaborators), _headerText(GetHeaderText(type)) {
    const WorkshopId bench = Workshop::GetWorkshopIdForTool(type);
    _workshop = dynamic_cast<Workshop*>(SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(bench), true));
    if (const Gameplay::GatheringToolBase* held = _c.gathering != nullptr ? _c.gathering->GetGatheringTool(type) : nullptr) {
        _toolIcon = held->ToolSettings().Icon();
        _newLevel = held->Level();
        if (const GatheringToolItemSettings* previous =
                _c.items != nullptr ? _c.items->GetGatheringToolForLevel(type, held->Level() - 1) : nullptr) {
            _previousToolIcon = previous->Icon();
            _previousLevel = previous->Level();
        }
    }
    if (const Gameplay::GatheringToolTypeSettings* look = _c.tools != nullptr ? _c.tools->GetSettingsForType(type) : nullptr) {
        _headerBackground = look->WindowHeaderBackground;
        _accentColor = look->WindowAccentColor;
    }
    // The bench's other windows hide behind an empty one while the panel is up.
    if (Brask::UICore::UIOwner* owner = Owner(); owner != nullptr && _c.ui != nullptr)
        _c.ui->ShowWorldWindow<EmptyWorldWindow>(owner, Brask::UICore::ShowInHierarchyStrategy::HideAllCut);
    if (_c.time != nullptr) _frameTick = Engine::Subscription(_c.time->FrameTick, [this](int) { OnFrame(); });
}

const char* ToolUpgradedPanelViewModel::GetHeaderText(GatheringToolType type) {
    switch (type) {
        case GatheringToolType::Main:
            return "AXE";
        case GatheringToolType::Shovel:
            return "SHOVEL";
        default:
            return "TOOL";
    }
}

Brask::UICore::UIOwner* ToolUpgradedPanelViewModel::Owner() const {
    return CraftWorldWindowViewModelBase::OwnerOf(_workshop.Get());
}

void ToolUpgradedPanelViewModel::HandleShowCompleted() {
    // The gameplay clock stops while paused: pausing delays the hiding.
    if (_c.clock != nullptr) _hideTime = _c.clock->Time() + HideDelay;
}

void ToolUpgradedPanelViewModel::OnFrame() {
    if (!IsHideDue() || _c.clock == nullptr || _c.clock->Time() < _hideTime) return;
    _hideTime = std::numeric_limits<float>::max();
    if (_c.ui == nullptr) return;
    if (Brask::UICore::UIOwner* owner = Owner()) _c.ui->HideWorldWindow<EmptyWorldWindow>(owner);
    _c.ui->HideUnderlyingPanel<UpgradedPanel>();
}

}  // namespace Tundralis::UI
