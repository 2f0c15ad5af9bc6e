#pragma once

#include "backend/kit/IAuthHandler.h"

namespace Korvane::Ormavel::Injection {

// The authentication handler as the game holds it.
class IAuthService : public virtual Auth::IAuthHandler {};

}  // namespace Korvane::Ormavel::Injection
