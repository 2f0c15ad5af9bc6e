#pragma once

#include <string>

#include "backend/kit/IAuthProvider.h"

namespace Korvane::Ormavel::Auth {

// Signs the player in with the platform's game services and keeps the
// server code the back end exchanges for the player's identity.
class GameServicesAuthProvider final : public IAuthProvider {
public:
    // Debug logging of the platform client follows the build; then activates it.
    GameServicesAuthProvider();

    bool Supported() const override;
    bool Authenticated() const override { return !_token.empty(); }
    // Manual sign-in, then the server code. A failed status or an empty code
    // is a failed result (and an engine error).
    Engine::Task<Response<>> Authenticate() override;

    // The server code of the last successful sign-in; "" before.
    const std::string& Token() const { return _token; }
    // The platform player id of the same sign-in.
    const std::string& UserId() const { return _userId; }

private:
    std::string _token;
    std::string _userId;
};

}  // namespace Korvane::Ormavel::Auth
