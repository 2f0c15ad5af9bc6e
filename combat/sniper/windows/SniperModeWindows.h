#pragma once

#include "combat/sniper/SniperModeModel.h"
#include "combat/sniper/windows/SniperModeWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::UI {

// The sniper mode's windows over the UI facade of a state's models: the go
// window over a position and the full-screen sniper window with its view
// model's collaborators from the same holder.
class SniperModeWindows {
public:
    // The holder outlives the hooks (the state owns both).
    static Gameplay::SniperModeModel::Windows Make(IModelsHolder& models);
    static SniperModeWindowViewModel::Collaborators WindowCollaborators(IModelsHolder& models,
                                                                        Gameplay::SniperModeModel& mode,
                                                                        Brask::UICore::UIModel* ui);
};

}  // namespace Tundralis::UI
