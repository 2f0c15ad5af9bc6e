#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class IInteractable;

// The story scenes' NPCs: once the state's models are loaded every
// registered NPC builds its behaviours, and the player's walking into and
// out of an interaction point starts and ends them while it is interactable.
class NpcBehaviorModel : public ModelBase, public Brask::IDisposable {
public:
    explicit NpcBehaviorModel(IModelsHolder& models);
    ~NpcBehaviorModel() override;
    void Dispose() override;

    // Every registered NPC, in registration order. An NPC whose behaviours
    // cannot be made logs why and is left half built; the others go on.
    void InitNpcs();

protected:
    void OnEverythingLoaded() override;

private:
    void OnInteractionStarted(IInteractable& interactable);
    void OnInteractionEnded(IInteractable& interactable);

    IModelsHolder& _models;
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

}  // namespace Tundralis::Gameplay
