#include "sdk/core/PellumoServiceSettings.h"

#include "platform/core/FieldReader.h"
#include "platform/services/HttpClient.h"

namespace Pellumo::PellumoSpace {

void PellumoServiceSettings::ReadFields(Engine::FieldReader& fields) {
    serverUrl = fields.String("serverUrl", serverUrl);
    appToken = fields.String("appToken", appToken);
    gameId = fields.String("gameId", gameId);
    // A limit from content never makes a wait unbounded (nor shorter than a request can be).
    const auto bounded = [&fields](const char* field, double fallback) {
        return Engine::HttpClient::BoundedTimeLimit(fields.Double(field, fallback), fields.File() + " " + field);
    };
    configRequestTimeoutSeconds = bounded("configRequestTimeoutSeconds", configRequestTimeoutSeconds);
    consentTimeoutSeconds = bounded("consentTimeoutSeconds", consentTimeoutSeconds);
    advertisingIdTimeoutSeconds = bounded("advertisingIdTimeoutSeconds", advertisingIdTimeoutSeconds);
}

}  // namespace Pellumo::PellumoSpace
