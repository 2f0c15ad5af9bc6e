#pragma once

#include <glm/glm.hpp>

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class Door;
class ICompanionInteractionEvents;
class IEnemyInteractionEvents;
class IInteractable;

// Opens a door for the player, an enemy or the dog entering its trigger,
// away from the opener, and closes it on their leaving. Enemies and the dog
// are optional until their subsystems exist.
class DoorModel : public ModelBase, public Brask::IDisposable {
public:
    struct Collaborators {
        CharacterInteractionModel* character = nullptr;
        IEnemyInteractionEvents* enemies = nullptr;
        ICompanionInteractionEvents* companion = nullptr;
    };

    explicit DoorModel(Collaborators collaborators);
    ~DoorModel() override;

    // True when the opener stands on the side the door faces.
    static bool IsOpenForward(const glm::vec3& openerPosition, const Engine::Transform& door);

    void Dispose() override;

private:
    static void OpenFor(IInteractable& interactable, const Engine::Transform* opener);
    static void CloseFor(IInteractable& interactable);

    Collaborators _collaborators;
    Engine::Subscription _characterStarted, _characterEnded;
    Engine::Subscription _enemyStarted, _enemyEnded;
    Engine::Subscription _companionStarted, _companionEnded;
};

}  // namespace Tundralis::Gameplay
