#pragma once

#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::UI {
class UIFacadeModel;
}

namespace Tundralis::Gameplay {
class IInteractable;
}

namespace Tundralis::Gameplay::Companion {

// The "Abilities" button over a fully levelled dog bed: shown in the simple
// button window over the bed's anchor while the player stands at the bed,
// opening the companion abilities window of the bed's progressable.
class DogBedAbilitiesPrompt {
public:
    DogBedAbilitiesPrompt(Brask::UICore::UIModel* ui, SettingsModel* settings, UI::UIFacadeModel* facade);

    // Only a dog bed opens or closes it; the bed is reached through its maxed-out collider only.
    void InteractionStarted(IInteractable& interactable);
    void InteractionEnded(IInteractable& interactable);

private:
    Engine::Ref<Brask::UICore::UIModel> _ui;
    SettingsModel* _settings;
    UI::UIFacadeModel* _facade;
};

}  // namespace Tundralis::Gameplay::Companion
