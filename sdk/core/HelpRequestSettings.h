#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Pellumo::PellumoSpace {

// Where the support page is asked for and with what credentials: a settings
// asset of the build (content/settings/HelpRequestSettings.json). An empty
// address makes every help request fail (logged, toast shown).
//
// The shipped file holds no secret: its token is the placeholder, which means
// "no token". The real token comes from the environment at run time, so it
// never sits in the content folder or in version control.
class HelpRequestSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(HelpRequestSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Pellumo.PellumoSpace.HelpRequestSettings";
    static constexpr const char* kAddress = "Settings/HelpRequestSettings";
    // The token field's stand-in for "no token": 48 letters and digits, the
    // shape of a real one, so the file keeps its format.
    static constexpr const char* kTokenPlaceholder = "HelpRequestTokenPlaceholder000000000000000000000";
    // The environment variable that carries the real token.
    static constexpr const char* kTokenVariable = "TUNDRALIS_HELP_REQUEST_TOKEN";

    std::string endpointUrl;  // base of "api/v1/help-requests/generate-url"
    std::string token;        // bearer token; never logged
    double requestTimeoutSeconds = 10.0;

    void ReadFields(Engine::FieldReader& fields) override;

    // The token a request carries: the environment's when set and not empty,
    // else the field's; empty when that is the placeholder or empty.
    std::string ResolveToken() const;
    static bool IsNoToken(const std::string& value);
};

}  // namespace Pellumo::PellumoSpace
