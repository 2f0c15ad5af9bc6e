#pragma once

#include <string>

namespace Pellumo::PellumoSpace {

// The body of a help request: who and on what device asks for the page.
struct GenerateUrlRequestPayload {
    std::string game_version;
    std::string session;
    std::string idfa;
    std::string external_id;  // the back-end session's user id, "" without one
    std::string device_id;
    std::string device_name;
    std::string device_os;

    // Compact JSON with the members in this order; any text gives valid JSON.
    std::string ToJson() const;
};

}  // namespace Pellumo::PellumoSpace
