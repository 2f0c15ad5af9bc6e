#pragma once

#include "backend/kit/ISessionHandler.h"

namespace Korvane::Ormavel::Injection {

// The session handler as the game holds it.
class ISessionService : public virtual Sessions::ISessionHandler {};

}  // namespace Korvane::Ormavel::Injection
