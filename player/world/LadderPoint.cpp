/*
 * Stands between the ladder model and the parent ladder: it passes interaction starts and ends on,
 * blocks camera focus in between if the ladder asks for it, and plays the transition that moves
 * the avatar. The model pointer set by Initialize gives it the camera, the transition services and
 * the movement stop.
 */
#include "player/world/LadderPoint.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "player/ILadderCamera.h"
#include "player/world/Ladder.h"
#include "player/world/LadderModel.h"

namespace Tundralis::Gameplay {

void LadderPoint::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _positionOffset = fields.Vec3("_positionOffset");
}

void LadderPoint::Awake() {
    _transition = GetComponent<LadderTransition>();
    _ladder = GetGameObject()->GetComponentInParent<Ladder>(true);
    if (!_ladder) Engine::Log::Error("Ladder point [" + GetGameObject()->GetName() + "] doesn't have a Ladder!", GetGameObject());
}

void LadderPoint::InteractionStarted(Character& character, std::function<void()> callback) {
    if (_blocked || !_ladder) return;
    ILadderCamera* camera = _ladderModel != nullptr ? _ladderModel->Parts().services.camera : nullptr;
    if (_ladder->BlockFocusCameraOnObject() && camera != nullptr) camera->SetFocusBlocked(true);
    _ladder->InteractionStarted(character, *this, std::move(callback));
}

void LadderPoint::InteractionEnded(Character& character) {
    if (_ladder) _ladder->InteractionEnded(character);
    // Focus is released without asking the ladder, so this also runs when the start didn't block
    // it.
    if (ILadderCamera* camera = _ladderModel != nullptr ? _ladderModel->Parts().services.camera : nullptr)
        camera->SetFocusBlocked(false);
    // A block lasts no longer than the avatar's stay: leaving the point lifts it, so the next
    // entry can start a climb.
    _blocked = false;
}

glm::vec3 LadderPoint::GetTeleportLocation() const { return GetTransform()->TransformPoint(_positionOffset); }

void LadderPoint::PlayTransition(Character& character, std::function<void()> onCompleted, const glm::vec3& toPosition) {
    if (_ladderModel != nullptr && _ladderModel->Parts().forceMovementEnd) _ladderModel->Parts().forceMovementEnd();
    if (LadderTransition* transition = _transition.Get()) {
        LadderTransition::Services services = _ladderModel != nullptr ? _ladderModel->Parts().services : LadderTransition::Services{};
        transition->Play(character, toPosition, services, std::move(onCompleted));
        return;
    }
    // Without a transition component the move counts as done at once, so the caller still gets its
    // callback.
    if (onCompleted) onCompleted();
}

}  // namespace Tundralis::Gameplay
