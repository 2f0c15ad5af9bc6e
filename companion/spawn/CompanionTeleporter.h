#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Engine {
class Transform;
}

namespace Tundralis::Gameplay::Companion {

class Companion;

// A scene point the companion is sent to by scene events (triggers,
// timelines, authored callbacks call Teleport). The spawn model hands it the
// companion of its id. Fields: `_companionId`, `_teleportPoint`, `_oneTime`.
class CompanionTeleporter : public Engine::Component {
public:
    ENGINE_CLASS(CompanionTeleporter, Component)

    void ReadFields(Engine::FieldReader& fields) override;

    FriendshipableObjectId CompanionId() const { return _companionId; }
    void SetCompanion(Companion* companion);
    // Nothing without a companion, or once teleported when one-time; the
    // teleport runs on without being waited for.
    void Teleport();

    // For code and tests: what the fields would give.
    void Set(FriendshipableObjectId companionId, Engine::Transform* teleportPoint, bool oneTime);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FriendshipableObjectId _companionId = FriendshipableObjectId::DogCompanion;
    Engine::Ref<Engine::Transform> _teleportPoint;
    bool _oneTime = false;
    bool _teleported = false;
    Engine::Ref<Companion> _companion;
};

}  // namespace Tundralis::Gameplay::Companion
