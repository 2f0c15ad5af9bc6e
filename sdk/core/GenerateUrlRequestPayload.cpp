/*
 * Builds the request body in an ordered JSON object, so the text follows the order of the
 * assignments below.
 */
#include "sdk/core/GenerateUrlRequestPayload.h"

#include <nlohmann/json.hpp>

namespace Pellumo::PellumoSpace {

std::string GenerateUrlRequestPayload::ToJson() const {
    nlohmann::ordered_json body;
    body["game_version"] = game_version;
    body["session"] = session;
    body["idfa"] = idfa;
    body["external_id"] = external_id;
    body["device_id"] = device_id;
    body["device_name"] = device_name;
    body["device_os"] = device_os;
    // An indent of -1 puts everything on one line; the replace handler swaps invalid UTF-8 for
    // U+FFFD where the default handler would throw.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Pellumo::PellumoSpace
