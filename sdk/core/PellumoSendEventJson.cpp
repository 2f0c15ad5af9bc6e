#include "sdk/core/PellumoSendEventJson.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace Pellumo::PellumoSpace {

std::string PellumoSendEventJson::ToJson() const {
    nlohmann::ordered_json json;
    json["level"] = level;
    json["stage"] = stage;
    json["context"] = context;
    json["app_ver"] = app_ver;
    json["device"] = device;
    json["device_id"] = device_id;
    json["device_idfa"] = device_idfa;
    json["device_os"] = device_os;
    json["source"] = source;
    json["campaign"] = campaign;
    json["creative"] = creative;
    json["tracker"] = tracker;
    json["external_device_id"] = external_device_id;
    json["source_app_id"] = source_app_id;
    json["placement"] = placement;
    json["ad_network"] = ad_network;
    json["network_placement_id"] = network_placement_id;
    json["init_app_ver"] = init_app_ver;
    json["init_ts"] = init_ts;
    json["bundle_id"] = bundle_id;
    json["sdk_version"] = sdk_version;
    json["play_time"] = play_time;
    // JSON has no NaN or infinity.
    json["revenue"] = std::isfinite(revenue) ? revenue : 0.0;
    json["install_store"] = install_store;
    json["batch_mode"] = batch_mode;
    // Bytes that are not UTF-8 become U+FFFD instead of failing the write.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace Pellumo::PellumoSpace
