/*
 * Fills the settings from named fields, each keeping its current value as the fallback, and
 * chooses the token anew at each call of ResolveToken.
 */
#include "sdk/core/HelpRequestSettings.h"

#include <cstdlib>

#include "platform/core/FieldReader.h"
#include "platform/services/HttpClient.h"

namespace Pellumo::PellumoSpace {

void HelpRequestSettings::ReadFields(Engine::FieldReader& fields) {
    endpointUrl = fields.String("endpointUrl", endpointUrl);
    token = fields.String("token", token);
    requestTimeoutSeconds = Engine::HttpClient::BoundedTimeLimit(fields.Double("requestTimeoutSeconds", requestTimeoutSeconds),
                                                                 fields.File() + " requestTimeoutSeconds");
}

bool HelpRequestSettings::IsNoToken(const std::string& value) { return value.empty() || value == kTokenPlaceholder; }

std::string HelpRequestSettings::ResolveToken() const {
    const char* fromEnvironment = std::getenv(kTokenVariable);
    std::string resolved = (fromEnvironment != nullptr && *fromEnvironment != '\0') ? fromEnvironment : token;
    // Tested after the choice, so the placeholder value is cleared wherever it came from; when the
    // environment variable holds it, the result is empty and the field is not tried.
    if (IsNoToken(resolved)) resolved.clear();
    return resolved;
}

}  // namespace Pellumo::PellumoSpace
