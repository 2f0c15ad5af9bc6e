#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Backend {

// The user record of a back-end account.
struct User {
    std::string Id;
    std::string Username;
    std::string DisplayName;
    // The platform game-services id linked to the account; "" when none.
    std::string GameServicesId;
    // The user's metadata, as JSON text ("{}" when the server keeps none).
    std::string Metadata;
};

// A device id linked to the account.
struct AccountDevice {
    std::string Id;
};

// A back-end account as the account fetch returns it.
struct Account {
    Engine::Backend::User User;
    std::vector<AccountDevice> Devices;
};

using AccountPtr = std::shared_ptr<const Account>;

}  // namespace Engine::Backend
