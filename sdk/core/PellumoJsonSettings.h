#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/core/UntrustedJson.h"

namespace Pellumo::PellumoSpace {

// How the SDK reads its configuration documents. The default is the SDK's
// own: member names matched without regard to letter case, and every reading
// error (a value of the wrong type, say) logged as an error and handled, so
// reading goes on and the member keeps the value it had.
struct PellumoJsonSettings {
    PellumoJsonSettings();

    bool ignoreMemberCase = true;
    // Deeper documents are refused whole, so no walk over them can run out of stack.
    std::size_t maxDepth = Engine::UntrustedJson::MaxDepth;
    // Told each reading error's message; the default logs it as an error.
    std::function<void(const std::string& message)> onError;
};

}  // namespace Pellumo::PellumoSpace
