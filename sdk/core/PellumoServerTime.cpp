/*
 * Reads the server time answer with three outcomes: nothing for a blank or null body, an answer
 * holding -1 when ts_int is absent or null, and an exception for a ts_int that is not a whole
 * number in the int64 range.
 */
#include "sdk/core/PellumoServerTime.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "sdk/core/SdkAnswerJson.h"

namespace Pellumo::PellumoSpace {

std::optional<PellumoServerTime> PellumoServerTime::Read(std::string_view body) {
    nlohmann::json document;
    if (!SdkAnswerJson::ReadRecord(body, document)) return std::nullopt;
    PellumoServerTime answer;
    const nlohmann::json* ts = SdkAnswerJson::Member(document, "ts_int");
    if (ts == nullptr) return answer;
    // An unsigned value past the int64 range would read back wrapped.
    if (ts->is_number_unsigned() && ts->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
        throw std::runtime_error("ts_int is out of range");
    // The library counts unsigned values as integers too, so 1700000000 passes, while 1700000000.5
    // and the string "1700000000" throw.
    if (!ts->is_number_integer()) throw std::runtime_error("ts_int is not an integer");
    answer.ts_int = ts->get<std::int64_t>();
    return answer;
}

}  // namespace Pellumo::PellumoSpace
