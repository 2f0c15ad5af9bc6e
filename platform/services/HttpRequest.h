#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Engine {

// One HTTP exchange to make. The time limit bounds the whole request
// (connecting, sending and every wait for the answer).
struct HttpRequest {
    std::string method = "GET";
    std::string url;  // "http://host:port/path?query" (https too)
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string contentType;  // for a body; "" sends none
    double timeoutSeconds = 10.0;
};

}  // namespace Engine
