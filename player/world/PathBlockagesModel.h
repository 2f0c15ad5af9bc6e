#pragma once

#include <functional>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::UI {
class IGunRequiredBadge;
}

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class IInteractable;

// Path blockages: walking into one before the story reaches its task shows
// the "gun required" badge, from that task on it removes the blockage.
// Nothing is saved: a reloaded scene has it again until the next touch.
class PathBlockagesModel : public ModelBase, public Brask::IDisposable {
public:
    struct Collaborators {
        CharacterInteractionModel* interaction = nullptr;
        // The latest reached task index of the session.
        std::function<int()> latestReachedTaskIndex;
        UI::IGunRequiredBadge* badge = nullptr;  // none until the world-space UI exists
    };

    explicit PathBlockagesModel(Collaborators collaborators);
    ~PathBlockagesModel() override;
    void Dispose() override;

private:
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);

    Collaborators _collaborators;
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

}  // namespace Tundralis::Gameplay
