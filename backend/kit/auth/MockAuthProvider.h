#pragma once

#include "backend/kit/IAuthProvider.h"

namespace Korvane::Ormavel::Auth {

// A provider for development: always supported, signed in by Authenticate.
class MockAuthProvider final : public IAuthProvider {
public:
    bool Supported() const override { return true; }
    bool Authenticated() const override { return _authenticated; }
    void SetAuthenticated(bool authenticated) { _authenticated = authenticated; }
    Engine::Task<Response<>> Authenticate() override;

private:
    bool _authenticated = false;
};

}  // namespace Korvane::Ormavel::Auth
