#pragma once

namespace Tundralis {
class IModelsHolder;
}
namespace Tundralis::UI {
class IOffScreenTargetIndicatorsViewModel;
}

namespace Tundralis::Gameplay {

// The HUD window's off-screen indicator layer, as the goal handlers mark
// their targets with it; null while the HUD window (or the UI) is missing.
UI::IOffScreenTargetIndicatorsViewModel* GameplayWindowIndicators(IModelsHolder* models);

}  // namespace Tundralis::Gameplay
