#pragma once

#include <string>
#include <string_view>

#include "platform/services/HttpResponse.h"

namespace Fuzz {

// A server's successful answer with the input as its body.
inline Engine::HttpResponse Answer(std::string_view body) {
    Engine::HttpResponse response;
    response.transportOk = true;
    response.status = 200;
    response.body = std::string(body);
    return response;
}

}  // namespace Fuzz
