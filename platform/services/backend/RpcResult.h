#pragma once

#include <string>

namespace Engine::Backend {

// What a remote call answered: the function's id and its payload text ("" when none).
struct RpcResult {
    std::string Id;
    std::string Payload;
};

}  // namespace Engine::Backend
