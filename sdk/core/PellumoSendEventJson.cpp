/*
 * Writes one analytics event as a single compact JSON object, straight into the caller's string
 * with no JSON tree in between. AppendTo opens the brace and the first member by hand; the later
 * members go through Key, which puts the separating comma in front, so nothing has to be trimmed
 * before the closing brace. ToJson runs the same path on a fresh string.
 */
#include "sdk/core/PellumoSendEventJson.h"

#include <cmath>

#include "platform/core/JsonText.h"

namespace Pellumo::PellumoSpace {

namespace {

using Engine::JsonText;

// Every member after the first.
void Key(std::string& out, std::string_view name) {
    // The name goes in unescaped, so it must hold no quote, backslash or control character, as is
    // true of the literals passed below.
    out += ",\"";
    out += name;
    out += "\":";
}

void Text(std::string& out, std::string_view name, std::string_view value) {
    Key(out, name);
    JsonText::AppendString(out, value, JsonText::BrokenUtf8::PerSequence);
}

void Integer(std::string& out, std::string_view name, std::int64_t value) {
    Key(out, name);
    JsonText::AppendInteger(out, value);
}

}  // namespace

void PellumoSendEventJson::AppendTo(std::string& out) const {
    // Text already in out stays in front. With level 3 and stage 1 the added part begins
    // {"level":3,"stage":1,"context":
    out += "{\"level\":";
    JsonText::AppendInteger(out, level);
    Integer(out, "stage", stage);
    Text(out, "context", context);
    Text(out, "app_ver", app_ver);
    Text(out, "device", device);
    Text(out, "device_id", device_id);
    Text(out, "device_idfa", device_idfa);
    Text(out, "device_os", device_os);
    Text(out, "source", source);
    Text(out, "campaign", campaign);
    Text(out, "creative", creative);
    Text(out, "tracker", tracker);
    Text(out, "external_device_id", external_device_id);
    Text(out, "source_app_id", source_app_id);
    Text(out, "placement", placement);
    Text(out, "ad_network", ad_network);
    Text(out, "network_placement_id", network_placement_id);
    Text(out, "init_app_ver", init_app_ver);
    Integer(out, "init_ts", init_ts);
    Text(out, "bundle_id", bundle_id);
    Text(out, "sdk_version", sdk_version);
    Integer(out, "play_time", play_time);
    Key(out, "revenue");
    // JSON has no NaN or infinity.
    JsonText::AppendNumber(out, std::isfinite(revenue) ? revenue : 0.0);
    Text(out, "install_store", install_store);
    Key(out, "batch_mode");
    out += batch_mode ? "true" : "false";
    out += '}';
}

std::string PellumoSendEventJson::ToJson() const {
    std::string out;
    AppendTo(out);
    return out;
}

}  // namespace Pellumo::PellumoSpace
