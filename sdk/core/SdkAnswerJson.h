#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Pellumo::PellumoSpace {

// The start every reader of an outside answer shares: the text read as one
// JSON record, "nothing" told apart from "not a record".
class SdkAnswerJson {
public:
    // False when the text reads as nothing (blank or null); throws
    // std::runtime_error when it is not JSON or not an object.
    static bool ReadRecord(std::string_view text, nlohmann::json& record);
    // The member, or null when it is absent or null.
    static const nlohmann::json* Member(const nlohmann::json& record, const char* key);
};

}  // namespace Pellumo::PellumoSpace
