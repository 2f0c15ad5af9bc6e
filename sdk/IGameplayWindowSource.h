#pragma once

#include "platform/core/Event.h"

namespace Brask::UICore {
class UIEntity;
}

namespace Tundralis::UI {

class IGameplayWindow;

// The HUD's gameplay window for models below the HUD, which cannot name the
// UI facade's model (UIModelPersistentAdapter implements it).
class IGameplayWindowSource {
public:
    virtual ~IGameplayWindowSource() = default;
    // The gameplay window on the UI's stack; null while it is not there.
    virtual IGameplayWindow* FindGameplayWindow() const = 0;
    // The UI's UIEntityShowingCompleted; null once the UI is gone.
    virtual Engine::Event<Brask::UICore::UIEntity*>* UIEntityShowingCompletedEvent() = 0;
};

}  // namespace Tundralis::UI
