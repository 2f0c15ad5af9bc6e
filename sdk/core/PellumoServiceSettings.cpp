#include "sdk/core/PellumoServiceSettings.h"

#include "platform/core/FieldReader.h"

namespace Pellumo::PellumoSpace {

void PellumoServiceSettings::ReadFields(Engine::FieldReader& fields) {
    serverUrl = fields.String("serverUrl", serverUrl);
    appToken = fields.String("appToken", appToken);
    gameId = fields.String("gameId", gameId);
    configRequestTimeoutSeconds = fields.Double("configRequestTimeoutSeconds", configRequestTimeoutSeconds);
    consentTimeoutSeconds = fields.Double("consentTimeoutSeconds", consentTimeoutSeconds);
    advertisingIdTimeoutSeconds = fields.Double("advertisingIdTimeoutSeconds", advertisingIdTimeoutSeconds);
}

}  // namespace Pellumo::PellumoSpace
