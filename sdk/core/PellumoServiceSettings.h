#pragma once

#include <string>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Pellumo::PellumoSpace {

// Where the SDK talks to and with what credentials: a settings asset of the
// build (content/settings/PellumoServiceSettings.json), not constants in code.
// An empty server address runs the SDK offline (cached or built-in
// configuration, server time -1).
class PellumoServiceSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(PellumoServiceSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Pellumo.PellumoSpace.PellumoServiceSettings";
    static constexpr const char* kAddress = "Settings/PellumoServiceSettings";
    static constexpr const char* kContentFile = "settings/PellumoServiceSettings.json";

    std::string serverUrl;  // base of "configs/version/…" and "info"
    std::string appToken;   // bearer token; never logged
    std::string gameId;
    // Every wait of the start-up chain ends, so start-up cannot hang.
    double configRequestTimeoutSeconds = 10.0;
    double consentTimeoutSeconds = 15.0;
    double advertisingIdTimeoutSeconds = 5.0;

    void ReadFields(Engine::FieldReader& fields) override;
};

}  // namespace Pellumo::PellumoSpace
