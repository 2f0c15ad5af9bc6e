#include "sdk/core/PellumoServerTime.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/UntrustedJson.h"

namespace Pellumo::PellumoSpace {

std::optional<PellumoServerTime> PellumoServerTime::Read(std::string_view body) {
    if (std::all_of(body.begin(), body.end(), [](unsigned char c) { return std::isspace(c) != 0; }))
        return std::nullopt;
    nlohmann::json document;
    if (auto failure = Engine::UntrustedJson::Parse(body, document)) throw std::runtime_error(*failure);
    if (document.is_null()) return std::nullopt;
    if (!document.is_object())
        throw std::runtime_error("expected an object, found " + std::string(document.type_name()));
    PellumoServerTime answer;
    const auto it = document.find("ts_int");
    if (it == document.end() || it->is_null()) return answer;
    // An unsigned value past the int64 range would read back wrapped.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw std::runtime_error("ts_int is out of range");
    if (!it->is_number_integer()) throw std::runtime_error("ts_int is not an integer");
    answer.ts_int = it->get<std::int64_t>();
    return answer;
}

}  // namespace Pellumo::PellumoSpace
