#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Pellumo::PellumoSpace {

// The SDK back end's answer to "info": {"ts_int": Unix seconds}.
struct PellumoServerTime {
    static constexpr std::int64_t kNoServerTime = -1;

    // A missing or null ts_int is no server time, never the epoch.
    std::int64_t ts_int = kNoServerTime;

    // None for a body that reads as nothing (blank or null); throws
    // std::runtime_error for one that cannot be read as the answer.
    static std::optional<PellumoServerTime> Read(std::string_view body);
};

}  // namespace Pellumo::PellumoSpace
