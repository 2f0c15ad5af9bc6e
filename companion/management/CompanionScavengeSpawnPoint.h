#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay::Companion {

// Where the dog starts in a scavenge scene; the first registered one is used.
class CompanionScavengeSpawnPoint : public Engine::Component {
public:
    ENGINE_CLASS(CompanionScavengeSpawnPoint, Component)

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Tundralis::Gameplay::Companion
