#include "sdk/core/HelpRequestSettings.h"

#include <cstdlib>

#include "platform/core/FieldReader.h"

namespace Pellumo::PellumoSpace {

void HelpRequestSettings::ReadFields(Engine::FieldReader& fields) {
    endpointUrl = fields.String("endpointUrl", endpointUrl);
    token = fields.String("token", token);
    requestTimeoutSeconds = fields.Double("requestTimeoutSeconds", requestTimeoutSeconds);
}

bool HelpRequestSettings::IsNoToken(const std::string& value) { return value.empty() || value == kTokenPlaceholder; }

std::string HelpRequestSettings::ResolveToken() const {
    const char* fromEnvironment = std::getenv(kTokenVariable);
    std::string resolved = (fromEnvironment != nullptr && *fromEnvironment != '\0') ? fromEnvironment : token;
    if (IsNoToken(resolved)) resolved.clear();
    return resolved;
}

}  // namespace Pellumo::PellumoSpace
