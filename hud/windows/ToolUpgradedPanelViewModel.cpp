/*
 * Takes a snapshot of the held tool, its predecessor and the type's look at construction, and puts
 * a cover over the bench's other windows at the same time. The cover's countdown starts only when
 * the panel reports that it is fully shown, and Dispose ends the cover.
 */
#include "hud/windows/ToolUpgradedPanelViewModel.h"

#include "crafting/IWorkshopAvailability.h"
#include "crafting/Workshop.h"
#include "hud/windows/CraftWorldWindowViewModelBase.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "player/gathering/CharacterGatheringModel.h"
#include "player/gathering/GatheringToolBase.h"
#include "player/gathering/GatheringToolsSettings.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::UI {

ToolUpgradedPanelViewModel::ToolUpgradedPanelViewModel(Collaborators collaborators, GatheringToolType type)
    : _c(collaborators), _headerText(GetHeaderText(type)) {
    const WorkshopId bench = Workshop::GetWorkshopIdForTool(type);
    // The bench id doubles as the scene registry key; an entry that is not a Workshop leaves the
    // reference null.
    _workshop = dynamic_cast<Workshop*>(SceneObjectsRegistry::Get<IWorkshopAvailability>(static_cast<int>(bench), true));
    // Expects the claimed tool to be held already, since the new level is read from it. With no
    // held tool both levels stay 0 and both icons empty.
    if (const Gameplay::GatheringToolBase* held = _c.gathering != nullptr ? _c.gathering->GetGatheringTool(type) : nullptr) {
        _toolIcon = held->ToolSettings().Icon();
        _newLevel = held->Level();
        // A held tool of level 3 is compared with the catalogue's level 2. If that level has no
        // entry, the previous icon stays empty and the previous level 0.
        if (const GatheringToolItemSettings* previous =
                _c.items != nullptr ? _c.items->GetGatheringToolForLevel(type, held->Level() - 1) : nullptr) {
            _previousToolIcon = previous->Icon();
            _previousLevel = previous->Level();
        }
    }
    // Without settings for the type the header background stays empty and the accent white.
    if (const Gameplay::GatheringToolTypeSettings* look = _c.tools != nullptr ? _c.tools->GetSettingsForType(type) : nullptr) {
        _headerBackground = look->WindowHeaderBackground;
        _accentColor = look->WindowAccentColor;
    }
    // The bench's other windows hide behind an empty one while the panel is up.
    _cover = std::make_unique<UpgradedPanelCover>(_c.ui, _c.time, _c.clock,
                                                  CraftWorldWindowViewModelBase::OwnerOf(_workshop.Get()));
}

// Main reads "AXE", matching the axe bench that upgrades it.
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

void ToolUpgradedPanelViewModel::HandleShowCompleted() {
    if (_cover != nullptr) _cover->StartCountdown();
}

// The cover object is kept after disposal, so IsHideDue can still ask it; the destructor comes
// through here again.
void ToolUpgradedPanelViewModel::Dispose() {
    if (_cover != nullptr) _cover->Dispose();
}

}  // namespace Tundralis::UI
