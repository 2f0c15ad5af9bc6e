#pragma once

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// Marks where the avatar may be placed (its position and rotation).
class CharacterSpawnPoint : public Engine::Component {
public:
    ENGINE_CLASS(CharacterSpawnPoint, Component)
};

}  // namespace Tundralis::Gameplay
