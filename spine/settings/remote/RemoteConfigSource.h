#pragma once

#include <string>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Where the remote sections read their keys: the live configuration object
// the publishing SDK fills, and the built-in defaults a JSON key falls back to.
class RemoteConfigSource {
public:
    static const Brask::RemoteGameConfig& Live() { return Brask::PellumoConfig::remoteConfig(); }
    // A configuration object as constructed; immutable, shared for the process.
    static const Brask::RemoteGameConfig& BuiltInDefaults();
    // A JSON-valued key as it stands now, with its built-in default to fall back on.
    static RemoteJsonDocument ParseJsonKey(const std::string Brask::RemoteGameConfig::*key) {
        return RemoteJsonDocument::Parse(Live().*key, BuiltInDefaults().*key);
    }
};

}  // namespace Tundralis
