#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Pellumo::PellumoSpace {

// Where the support page is asked for and with what credentials: a settings
// asset of the build (content/settings/HelpRequestSettings.json). An empty
// address makes every help request fail (logged, toast shown).
class HelpRequestSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(HelpRequestSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Pellumo.PellumoSpace.HelpRequestSettings";
    static constexpr const char* kAddress = "Settings/HelpRequestSettings";

    std::string endpointUrl;  // base of "api/v1/help-requests/generate-url"
    std::string token;        // bearer token; never logged
    double requestTimeoutSeconds = 10.0;

    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Pellumo::PellumoSpace
