#pragma once

#include <optional>
#include <string>

namespace Tundralis {

// The user id of the current back-end session, as the back-end social model
// gives it through its session service (the support page request sends it).
class ISessionUserIdSource {
public:
    virtual ~ISessionUserIdSource() = default;

    // None while there is no session service or no session.
    virtual std::optional<std::string> CurrentSessionUserId() const = 0;
};

}  // namespace Tundralis
