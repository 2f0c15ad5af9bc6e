#include "sdk/core/GenerateUrlResponse.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/UntrustedJson.h"

namespace Pellumo::PellumoSpace {

std::optional<GenerateUrlResponse> GenerateUrlResponse::Read(std::string_view body) {
    if (std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    nlohmann::json document;
    if (auto failure = Engine::UntrustedJson::Parse(body, document)) throw std::runtime_error(*failure);
    if (document.is_null()) return std::nullopt;
    if (!document.is_object())
        throw std::runtime_error("expected an object, found " + std::string(document.type_name()));
    const auto it = document.find("url");
    if (it == document.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) throw std::runtime_error("url is not a text");
    return GenerateUrlResponse{it->get<std::string>()};
}

bool GenerateUrlResponse::IsWebPage(std::string_view url) {
    const auto startsWith = [url](std::string_view scheme) {
        return url.size() > scheme.size() && Engine::Invariant::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
    };
    if (!startsWith("https://") && !startsWith("http://")) return false;
    // Control characters and spaces have no place in an address handed on.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

}  // namespace Pellumo::PellumoSpace
