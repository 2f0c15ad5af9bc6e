/*
 * Turns the endpoint's answer into an optional page address and judges separately whether an
 * address may be opened. Read does not call IsWebPage, so the caller has to do that before handing
 * the url on.
 */
#include "sdk/core/GenerateUrlResponse.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "sdk/core/SdkAnswerJson.h"

namespace Pellumo::PellumoSpace {

std::optional<GenerateUrlResponse> GenerateUrlResponse::Read(std::string_view body) {
    nlohmann::json document;
    if (!SdkAnswerJson::ReadRecord(body, document)) return std::nullopt;
    const nlohmann::json* url = SdkAnswerJson::Member(document, "url");
    if (url == nullptr) return std::nullopt;
    // A url of another type, such as a number, is an unreadable answer, not an absent one.
    if (!url->is_string()) throw std::runtime_error("url is not a text");
    return GenerateUrlResponse{url->get<std::string>()};
}

// Bytes are tested as unsigned char, so UTF-8 bytes from 0x80 up do not turn negative and get
// refused.
bool GenerateUrlResponse::IsWebPage(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && Engine::Invariant::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    // Control characters and spaces have no place in an address handed on.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

}  // namespace Pellumo::PellumoSpace
