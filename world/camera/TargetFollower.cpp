#include "world/camera/TargetFollower.h"

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::Gameplay {

void TargetFollower::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_target", _target);
    _offset = fields.Vec3("_offset");
}

void TargetFollower::Setup(Engine::GameObject* target, const glm::vec3& offset) {
    _target = target;
    _offset = offset;
}

void TargetFollower::LateUpdate() {
    // A target that is gone leaves the follower where it is.
    const Engine::GameObject* target = _target.Get();
    if (target == nullptr) return;
    GetTransform()->SetPosition(target->GetTransform().GetPosition() + _offset);
}

}  // namespace Tundralis::Gameplay
