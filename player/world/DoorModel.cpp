/*
 * Links interaction events to doors. The constructor subscribes to whichever of the three sources
 * is present; a start event goes to OpenFor, which picks the side from the opener's position, and
 * an end event goes to CloseFor. Both pass over interactables that are not doors.
 */
#include "player/world/DoorModel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "player/ICompanionInteractionEvents.h"
#include "player/IEnemyInteractionEvents.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/world/Door.h"

namespace Tundralis::Gameplay {

DoorModel::DoorModel(Collaborators collaborators) : _collaborators(collaborators) {
    if (auto* character = _collaborators.character) {
        // This event names just the interactable, so the opener's transform is fetched through the
        // captured model when the event fires; the other two sources pass it along.
        _characterStarted = Engine::Subscription(character->InteractionStarted, [character](IInteractable& i) {
            OpenFor(i, character->GetCharacter().GetTransform());
        });
        _characterEnded = Engine::Subscription(character->InteractionEnded, [](IInteractable& i) { CloseFor(i); });
    }
    if (auto* enemies = _collaborators.enemies) {
        _enemyStarted = Engine::Subscription(enemies->InteractionStarted(),
                                             [](IInteractable& i, Engine::Transform& enemy) { OpenFor(i, &enemy); });
        _enemyEnded = Engine::Subscription(enemies->InteractionEnded(),
                                           [](IInteractable& i, Engine::Transform&) { CloseFor(i); });
    }
    if (auto* companion = _collaborators.companion) {
        _companionStarted = Engine::Subscription(companion->InteractionStarted(),
                                                 [](IInteractable& i, Engine::Transform& dog) { OpenFor(i, &dog); });
        _companionEnded = Engine::Subscription(companion->InteractionEnded(), [](IInteractable& i) { CloseFor(i); });
    }
}

DoorModel::~DoorModel() = default;

void DoorModel::Dispose() {
    _characterStarted.Reset();
    _characterEnded.Reset();
    _enemyStarted.Reset();
    _enemyEnded.Reset();
    _companionStarted.Reset();
    _companionEnded.Reset();
}

// The sign of the dot product decides: with the door at the origin facing +z and the opener at z =
// 2, the direction is -z, the dot -1 and the answer true. An opener exactly beside the door gives
// 0, hence false.
bool DoorModel::IsOpenForward(const glm::vec3& openerPosition, const Engine::Transform& door) {
    glm::vec3 direction = door.GetPosition() - openerPosition;
    const float length = glm::length(direction);
    // Nearly coincident positions have no usable direction, and dividing by a zero length would
    // yield NaN.
    if (length <= 1e-5f) return false;
    direction /= length;
    return glm::dot(door.Forward(), direction) < 0.0f;
}

void DoorModel::OpenFor(IInteractable& interactable, const Engine::Transform* opener) {
    auto* door = dynamic_cast<Door*>(&interactable);
    if (door == nullptr || opener == nullptr) return;
    door->Open(IsOpenForward(opener->GetPosition(), *door->GetTransform()));
}

void DoorModel::CloseFor(IInteractable& interactable) {
    if (auto* door = dynamic_cast<Door*>(&interactable)) door->Close();
}

}  // namespace Tundralis::Gameplay
