#pragma once

#include <string>

namespace Engine {

// What came back. `transportOk` is false when no answer arrived (refused,
// unreachable, timed out, cancelled); `error` then says why.
struct HttpResponse {
    bool transportOk = false;
    int status = 0;
    std::string reason;
    std::string body;
    std::string error;

    bool IsSuccess() const { return transportOk && status >= 200 && status < 300; }
};

}  // namespace Engine
