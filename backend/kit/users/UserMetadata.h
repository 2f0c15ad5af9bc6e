#pragma once

#include <map>
#include <optional>
#include <string>

namespace Korvane::Ormavel::Users {

// The small record the back end keeps on the user; its JSON names are the
// back end's: "override" and "last_session".
struct UserMetadata {
    static constexpr const char* UpdateMetadataRpc = "ormavel_client_user_update_metadata_rpc";

    std::optional<bool> Override;
    std::optional<std::map<std::string, std::string>> LastSession;

    // Absent values are written as null.
    std::string ToJson() const;
    // Throws std::runtime_error for a text that is no such record.
    static UserMetadata FromJson(const std::string& text);
};

}  // namespace Korvane::Ormavel::Users
