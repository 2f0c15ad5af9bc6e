/*
 * Turns the "coefficients" text into four floats. The constructor parses into an optional and then
 * stores either the complete result or the defaults, so a failed parse never leaves a mix of the
 * two.
 */
#include "spine/settings/remote/CoefficientRemoteSettings.h"

#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "spine/helpers/TryParse.h"
#include "spine/settings/remote/RemoteConfigSource.h"

namespace Tundralis {

void ReadJson(const nlohmann::json& json, Coefficients& value) {
    if (!json.is_object()) throw std::runtime_error(std::string("expected an object, got ") + json.type_name());
    struct Member {
        const char* name;
        float Coefficients::*field;
    };
    static constexpr Member members[] = {
        {"coinCoefficientOne", &Coefficients::coinCoefficientOne},
        {"coinCoefficientTwo", &Coefficients::coinCoefficientTwo},
        {"resourceCoefficientOne", &Coefficients::resourceCoefficientOne},
        {"resourceCoefficientTwo", &Coefficients::resourceCoefficientTwo},
    };
    // Unknown keys are skipped. Reading {"coinCoefficientOne":600} into a new value gives 600,
    // 1000, 25 and 2000. If two keys differ only in letter case, both are written and the one
    // visited last wins.
    for (const auto& [key, member] : json.items())
        for (const Member& known : members)
            if (Engine::Invariant::EqualsIgnoreCase(key, known.name)) ReadJson(member, value.*known.field);
}

CoefficientRemoteSettings::CoefficientRemoteSettings() {
    std::optional<Tundralis::Coefficients> parsed;
    TryParse::Json(RemoteConfigSource::Live().coefficients, parsed);
    _coefficients = parsed ? *parsed : Tundralis::Coefficients();
}

}  // namespace Tundralis
