#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellumo::PellumoSpace {

// The help-request endpoint's answer: the page to open.
struct GenerateUrlResponse {
    std::string url;

    // None for a body that reads as nothing (blank, null, or no url);
    // throws std::runtime_error for one that cannot be read as the answer.
    static std::optional<GenerateUrlResponse> Read(std::string_view body);

    // Only web pages leave for the browser: the address comes from outside,
    // and another scheme (an intent, a file, a script) would do more than show a page.
    static bool IsWebPage(std::string_view url);
};

}  // namespace Pellumo::PellumoSpace
