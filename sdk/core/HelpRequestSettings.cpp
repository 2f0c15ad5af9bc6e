#include "sdk/core/HelpRequestSettings.h"

#include "platform/core/FieldReader.h"

namespace Pellumo::PellumoSpace {

void HelpRequestSettings::ReadFields(Engine::FieldReader& fields) {
    endpointUrl = fields.String("endpointUrl", endpointUrl);
    token = fields.String("token", token);
    requestTimeoutSeconds = fields.Double("requestTimeoutSeconds", requestTimeoutSeconds);
}

}  // namespace Pellumo::PellumoSpace
