#pragma once

#include "backend/kit/IRpcHandler.h"

namespace Korvane::Ormavel::Injection {

// The remote-call handler as the game holds it.
class IRpcService : public virtual Rpc::IRpcHandler {};

}  // namespace Korvane::Ormavel::Injection
