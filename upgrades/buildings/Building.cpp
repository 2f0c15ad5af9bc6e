/*
 * Tracks whether a character is inside a building and switches the two looks to match. The door
 * triggers turn collider contacts into character events; Awake subscribes to them, and they lead
 * to OnCharacterEntered or Leave, which change _isCharacterInside and then call ApplyLook. While
 * someone is inside, the building also listens for that character's death, which ends the visit
 * like an exit does. Roof hiding is separate: it is driven from outside through the camera focus
 * methods and does not depend on who is inside.
 */
#include "upgrades/buildings/Building.h"

#include <algorithm>
#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "player/character/Character.h"
#include "player/destructibles/DestructibleObject.h"
#include "upgrades/buildings/BuildingEntrance.h"

namespace Tundralis::Gameplay {

namespace {

// Gives null for a collider without an object or whose object has no Character, so the triggers
// ignore anything else that touches them.
Character* CharacterOf(Engine::Collider& other) {
    Engine::GameObject* object = other.GetGameObject();
    return object != nullptr ? object->GetComponent<Character>() : nullptr;
}

}  // namespace

void BuildingTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (Character* character = CharacterOf(other)) CharacterEntered.Raise(character);
}

void BuildingTrigger::OnTriggerExit(Engine::Collider& other) {
    if (Character* character = CharacterOf(other)) CharacterExited.Raise(character);
}

void Building::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_interior", _interior);
    fields.Reference("_exterior", _exterior);
    fields.References("_entrances", _entrances);
    fields.References("_exits", _exits);
    fields.References("_lockers", _lockers);
    fields.Reference("_roof", _roof);
    fields.References("_taskItems", _taskItems);
}

void Building::Setup(Engine::GameObject* interior, Engine::GameObject* exterior,
                     std::vector<BuildingEntrance*> entrances, std::vector<BuildingExit*> exits,
                     std::vector<DestructibleObject*> lockers, Engine::GameObject* roof,
                     std::vector<Engine::Transform*> taskItems) {
    _interior = interior;
    _exterior = exterior;
    _entrances.assign(entrances.begin(), entrances.end());
    _exits.assign(exits.begin(), exits.end());
    _lockers.assign(lockers.begin(), lockers.end());
    _roof = roof;
    _taskItems.assign(taskItems.begin(), taskItems.end());
}

void Building::Awake() {
    // Entrances are heard only for entering and exits only for leaving, so stepping back out of an
    // entrance's trigger does not end the visit.
    for (const auto& entrance : _entrances) {
        if (BuildingEntrance* door = entrance.Get())
            _doorSubscriptions.push_back(
                {door, true, door->CharacterEntered.Subscribe([this](Character* character) { OnCharacterEntered(character); })});
    }
    for (const auto& exit : _exits) {
        if (BuildingExit* door = exit.Get())
            _doorSubscriptions.push_back(
                {door, false, door->CharacterExited.Subscribe([this](Character* character) { OnCharacterExited(character); })});
    }
    // Nobody is inside yet, so this shows the exterior and hides the interior, whatever state the
    // scene gave them.
    ApplyLook();
}

void Building::OnDestroy() {
    // The handlers capture this, so they must be removed before the building goes. A door
    // destroyed earlier reads as null and is skipped.
    for (const DoorSubscription& subscription : _doorSubscriptions) {
        BuildingTrigger* door = subscription.door.Get();
        if (door == nullptr) continue;
        // Ids belong to the event that issued them, so the flag picks the same event that Awake
        // subscribed to.
        if (subscription.entrance)
            door->CharacterEntered.Unsubscribe(subscription.id);
        else
            door->CharacterExited.Unsubscribe(subscription.id);
    }
    _doorSubscriptions.clear();
    DropDiedSubscription();
}

bool Building::IsLocked() const {
    return std::any_of(_lockers.begin(), _lockers.end(), [](const Engine::Ref<DestructibleObject>& locker) {
        // A destroyed locker no longer counts, and a building without lockers is open.
        const DestructibleObject* live = locker.Get();
        return live != nullptr && live->IsAlive();
    });
}

// Clears the reference and the id together, so a second call finds no character and does nothing.
void Building::DropDiedSubscription() {
    if (Character* previous = _character.Get()) previous->Died.Unsubscribe(_diedSubscription);
    _character = nullptr;
    _diedSubscription = 0;
}

void Building::OnCharacterEntered(Character* character) {
    // The lock matters only at this moment: it does not put out a character who is already inside.
    // Further entries during a visit are ignored, so the first character stays the one whose death
    // is watched.
    if (_isCharacterInside || IsLocked() || character == nullptr) return;
    _isCharacterInside = true;
    DropDiedSubscription();
    _character = character;
    _diedSubscription = character->Died.Subscribe([this] { Leave(); });
    ApplyLook();
}

void Building::OnCharacterExited(Character*) { Leave(); }

void Building::Leave() {
    // Exit and death can both arrive for one visit; the later one stops here.
    if (!_isCharacterInside) return;
    _isCharacterInside = false;
    DropDiedSubscription();
    ApplyLook();
}

void Building::ApplyLook() {
    if (Engine::GameObject* interior = _interior.Get()) interior->SetActive(_isCharacterInside);
    if (Engine::GameObject* exterior = _exterior.Get()) exterior->SetActive(!_isCharacterInside);
}

bool Building::IsTaskItem(const Engine::Transform* transform) const {
    // Needed before the search: an item whose object is gone also reads as null and would match a
    // null target.
    if (transform == nullptr) return false;
    return std::any_of(_taskItems.begin(), _taskItems.end(),
                       [transform](const Engine::Ref<Engine::Transform>& item) { return item.Get() == transform; });
}

void Building::OnCameraFocusStarted(Engine::Transform* transform) {
    if (!IsTaskItem(transform)) return;
    if (Engine::GameObject* roof = _roof.Get()) roof->SetActive(false);
}

void Building::OnCameraFocusEnded(Engine::Transform* transform) {
    if (!IsTaskItem(transform)) return;
    if (Engine::GameObject* roof = _roof.Get()) roof->SetActive(true);
}

}  // namespace Tundralis::Gameplay
