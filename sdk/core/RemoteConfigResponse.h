#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// The answer to the configuration version request.
struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string country_code;
    std::string url;
};

}  // namespace Pellumo::PellumoSpace
