/*
 * Times holds at ladder points and moves a character to the other end. InteractionStarted adds a
 * record, Update advances its timer while nothing interrupts the hold, and Step, once the time is
 * full, starts the transition whose callback lands in OnClimbed. There the character is
 * teleported, and the camera and the dog are brought along where their conditions allow. A
 * finished record stays in the list, marked completed, until InteractionEnded takes it out.
 */
#include "player/world/Ladder.h"

#include <algorithm>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/IColdAreaZones.h"
#include "player/ILadderCamera.h"
#include "player/ILadderCompanion.h"
#include "player/IPlayerFollowCamera.h"
#include "player/world/InteractableLock.h"
#include "player/world/LadderModel.h"
#include "player/world/LadderPoint.h"

namespace Tundralis::Gameplay {

void Ladder::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _interactionDuration = fields.Float("_interactionDuration", 0.5f);
    _cancelInteractionOnMovement = fields.Bool("_cancelInteractionOnMovement", true);
    _blockCompanionTransition = fields.Bool("_blockCompanionTransition");
    _blockFocusCameraOnObject = fields.Bool("_blockFocusCameraOnObject");
}

void Ladder::Awake() { _lock = GetComponent<InteractableLock>(); }

void Ladder::Start() { CollectPoints(); }

void Ladder::CollectPoints() {
    // Start and Update both call this; the flag keeps the points from being added twice.
    if (_pointsCollected) return;
    _pointsCollected = true;
    std::vector<LadderPoint*> points;
    GetGameObject()->GetComponentsInChildren(points, true);
    for (LadderPoint* point : points) _ladderPoints.emplace_back(point);
}

bool Ladder::IsLocked() const { return _lock && _lock->IsLocked(); }

void Ladder::InteractionStarted(Character& character, LadderPoint& point, std::function<void()> callback) {
    // Existing records of this character move to the new point as well. Entering B before leaving
    // A thus leaves two records, both on B; the InteractionEnded that follows drops the older one
    // and the newer hold goes on.
    for (auto& info : _interactions)
        if (info.character.Get() == &character) info.point = &point;
    InteractionInfo info;
    info.character = &character;
    info.point = &point;
    info.CompanionForceTransitionEvent = std::move(callback);
    _interactions.push_back(std::move(info));
}

void Ladder::InteractionEnded(Character& character) {
    auto found = std::find_if(_interactions.begin(), _interactions.end(),
                              [&character](const InteractionInfo& info) { return info.character.Get() == &character; });
    if (found != _interactions.end()) _interactions.erase(found);
}

LadderPoint* Ladder::GetOtherLadderPoint(const LadderPoint& point) const {
    for (const auto& other : _ladderPoints)
        if (other && other.Get() != &point) return other.Get();
    return nullptr;
}

const Ladder::InteractionInfo* Ladder::GetInteractionInfoForLadderPoint(const LadderPoint& point) const {
    for (const auto& info : _interactions)
        if (info.point.Get() == &point) return &info;
    return nullptr;
}

// With 0.5 s to hold, a timer of 0.2 gives 0.4; a duration of 0 or less counts as full.
float Ladder::GetInteractionProgress(const InteractionInfo& info) const {
    if (info.completed) return 1.0f;
    return _interactionDuration > 0.0f ? std::clamp(info.timer / _interactionDuration, 0.0f, 1.0f) : 1.0f;
}

void Ladder::Update() {
    CollectPoints();
    // A locked ladder freezes every hold where it stands.
    if (IsLocked()) return;
    // The index advances by hand because erasing shifts the next record into the current slot.
    for (size_t i = 0; i < _interactions.size();) {
        InteractionInfo& info = _interactions[i];
        if (info.completed) {
            ++i;
            continue;
        }
        Character* character = info.character.Get();
        if (character == nullptr || !character->IsAlive()) {
            _interactions.erase(_interactions.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        LadderPoint* point = info.point.Get();
        const LadderModel* model = point != nullptr ? point->Model() : nullptr;
        const bool moving = model != nullptr && model->IsPlayerMoving();
        if ((!_cancelInteractionOnMovement || !moving) && !character->CollisionSolverBlocked()) {
            info.timer += Engine::Time::DeltaTime();
            Step(info);
        } else {
            // An interruption restarts the hold from zero instead of pausing it.
            info.timer = 0.0f;
        }
        ++i;
    }
}

void Ladder::Step(InteractionInfo& info) {
    if (info.timer < _interactionDuration) return;
    LadderPoint* from = info.point.Get();
    Character* character = info.character.Get();
    if (from == nullptr || character == nullptr) return;
    // Arriving there must not start a climb back.
    for (const auto& other : _ladderPoints)
        if (other && other.Get() != from) other->SetBlocked(true);
    // Set before the transition begins, so later updates skip this record and cannot start a
    // second climb.
    info.completed = true;
    LadderPoint* to = GetOtherLadderPoint(*from);
    if (to == nullptr) return;
    // The callback may outlast these objects, so it holds Refs and tests them before use; the
    // companion callback is copied because the record itself may be erased by then.
    Engine::Ref<Character> who(character);
    Engine::Ref<LadderPoint> start(from), goal(to);
    Engine::Ref<Ladder> self(this);
    from->PlayTransition(*character, [self, who, start, goal, callback = info.CompanionForceTransitionEvent] {
        if (self && who && start && goal) self->OnClimbed(*who, *start, *goal, callback);
    }, to->GetTeleportLocation());
}

void Ladder::OnClimbed(Character& character, LadderPoint& from, LadderPoint& to, std::function<void()> companionForceTransitionEvent) {
    const LadderModel* model = from.Model();
    // Read before the teleport: the camera needs the jump itself, so a move from y = 0 to y = 4 is
    // passed on as an offset of 4 in y.
    const glm::vec3 before = character.GetTransform()->GetPosition();
    const glm::vec3 location = to.GetTeleportLocation();
    character.Teleport(location);
    if (model != nullptr && model->Parts().followCamera != nullptr && to.Transition() != nullptr &&
        to.Transition()->ShouldSnapCamera())
        model->Parts().followCamera->OnTargetObjectWarped(location - before);
    ILadderCompanion* dog = model != nullptr ? model->Parts().companion : nullptr;
    if (dog != nullptr && dog->HasDog()) {
        const IColdAreaZones* zones = from.ColdZonesModel();
        const bool cold = zones != nullptr && zones->IsInColdZone();
        // In a cold zone the dog is neither moved nor told to wait.
        if (!cold) {
            if (_blockCompanionTransition) {
                // True for a climb up: with ends at y = 0 and y = 4, going from 0 to 4 passes
                // true.
                dog->SetWaitingAtLadder(location.y > from.GetTeleportLocation().y);
            } else {
                dog->MoveAlongLadder(location);
                if (companionForceTransitionEvent) companionForceTransitionEvent();
            }
        }
    }
    // Stands outside the dog's branch, so the focus block is lifted with or without a dog.
    if (model != nullptr && model->Parts().services.camera != nullptr) model->Parts().services.camera->SetFocusBlocked(false);
}

}  // namespace Tundralis::Gameplay
