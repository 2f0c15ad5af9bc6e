#pragma once

#include <cstdint>

#include "platform/core/Event.h"

namespace Tundralis::Gameplay {
// The defended building's id (combat/population/DefenseObjectId.h names its values).
enum class DefenseObjectId : std::int32_t;
}  // namespace Tundralis::Gameplay

namespace Tundralis {

// The object-defence model's events the HUD's defence bar follows, each with
// the defended object's id.
class IObjectDefenseEvents {
public:
    virtual ~IObjectDefenseEvents() = default;
    virtual Engine::Event<Gameplay::DefenseObjectId>& DefenseStarted() = 0;
    virtual Engine::Event<Gameplay::DefenseObjectId>& DefenseFinished() = 0;
    virtual Engine::Event<Gameplay::DefenseObjectId>& ObjectDestroyed() = 0;
};

}  // namespace Tundralis
