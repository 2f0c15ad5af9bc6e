/*
 * Turns the attribution answer into a single line of JSON text.
 */
#include "sdk/core/AttributionRawData.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Pellumo::PellumoSpace {

std::string AttributionRawData::ToJson() const {
    // The ordered type keeps insertion order; the plain json type would sort the keys by name.
    nlohmann::ordered_json json;
    json["adid"] = adid;
    json["network"] = network;
    json["adgroup"] = adgroup;
    json["campaign"] = campaign;
    json["creative"] = creative;
    json["clickLabel"] = clickLabel;
    json["trackerName"] = trackerName;
    json["trackerToken"] = trackerToken;
    json["costType"] = costType;
    json["costAmount"] = std::isfinite(costAmount) ? costAmount : 0.0;
    json["costCurrency"] = costCurrency;
    json["socialInstallReferrer"] = socialInstallReferrer;
    json["tryCount"] = tryCount;
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Pellumo::PellumoSpace
