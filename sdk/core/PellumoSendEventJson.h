#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// The envelope of every analytics event, its members in the order they are
// sent. The texts are views of what the sender holds: filling one copies
// nothing.
struct PellumoSendEventJson {
    int level = 0;
    int stage = 0;
    std::string_view context;
    std::string_view app_ver;
    std::string_view device;
    std::string_view device_id;
    std::string_view device_idfa;
    std::string_view device_os;
    std::string_view source;
    std::string_view campaign;
    std::string_view creative;
    std::string_view tracker;
    std::string_view external_device_id;
    std::string_view source_app_id;
    std::string_view placement;
    std::string_view ad_network;
    std::string_view network_placement_id;
    std::string_view init_app_ver;
    std::int64_t init_ts = 0;
    std::string_view bundle_id;
    std::string_view sdk_version;
    std::int64_t play_time = 0;
    double revenue = 0.0;
    std::string_view install_store;
    bool batch_mode = true;

    // Appends the compact JSON object, as the JSON library writes it: any
    // text gives valid JSON (bytes that are not UTF-8 become U+FFFD), a
    // revenue that is not finite is sent as 0.
    void AppendTo(std::string& out) const;
    std::string ToJson() const;
};

}  // namespace Pellumo::PellumoSpace
