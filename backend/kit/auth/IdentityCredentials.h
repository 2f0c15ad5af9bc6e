#pragma once

#include <string>

namespace Korvane::Ormavel::Auth {

// Another platform's identity-verification answer; the kit keeps the shape only.
struct IdentityCredentials {
    std::string BundleId;
    std::string DisplayName;
    std::string PlayerId;
    std::string PublicKeyUrl;
    std::string Salt;
    std::string Signature;
    std::string Timestamp;
};

}  // namespace Korvane::Ormavel::Auth
