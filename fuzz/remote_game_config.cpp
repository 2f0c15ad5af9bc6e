// The game's remote configuration filled from its JSON section: any text
// either changes fields or nothing, an integer member fills an int field
// only when it fits (never wrapped), and filling is idempotent (the same
// text applied twice changes nothing more).
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Invariant.h"
#include "platform/core/UntrustedJson.h"

#include "framework/RemoteGameConfig.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

using Brask::RemoteGameConfig;

bool SameFields(const RemoteGameConfig& a, const RemoteGameConfig& b, std::string_view& differing) {
    for (const auto& field : RemoteGameConfig::Fields()) {
        const bool same = std::visit(
            [&](auto pointer) {
                using T = std::remove_cvref_t<decltype(a.*pointer)>;
                if constexpr (std::is_same_v<T, float>)
                    return std::memcmp(&(a.*pointer), &(b.*pointer), sizeof(float)) == 0;
                else
                    return a.*pointer == b.*pointer;
            },
            field.member);
        if (!same) {
            differing = field.name;
            return false;
        }
    }
    return true;
}

// What each int field must hold after the section is read, for the fields
// whose last member is a JSON integer: the value when it fits, else the
// default. Fields given anything else are left out.
std::map<std::string, std::optional<int>> ExpectedInts(std::string_view text) {
    std::map<std::string, std::optional<int>> expected;
    // The reader's own parse: a document it refuses (too deep, not JSON) changes nothing.
    nlohmann::ordered_json section;
    if (Engine::UntrustedJson::Parse(text, section)) return expected;
    if (!section.is_object()) return expected;
    static const RemoteGameConfig defaults;
    static const std::vector<std::string> lowerNames = [] {
        std::vector<std::string> names;
        for (const auto& field : RemoteGameConfig::Fields()) names.push_back(Engine::Invariant::ToLower(field.name));
        return names;
    }();
    for (auto member = section.begin(); member != section.end(); ++member) {
        const std::string key = Engine::Invariant::ToLower(member.key());
        std::size_t at = 0;
        for (const auto& field : RemoteGameConfig::Fields()) {
            const auto* pointer = std::get_if<int RemoteGameConfig::*>(&field.member);
            const std::string& lowerName = lowerNames[at++];
            if (pointer == nullptr || lowerName != key) continue;
            const auto& value = member.value();
            const std::string name(field.name);
            if (!value.is_number_integer()) {
                // A later member of another kind leaves the earlier outcome in place.
                if (value.is_number_float()) expected[name] = std::nullopt;
                continue;
            }
            const bool fits = value.is_number_unsigned()
                                  ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                  : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (fits) expected[name] = static_cast<int>(value.get<std::int64_t>());
            else if (!expected.contains(name)) expected[name] = defaults.**pointer;
        }
    }
    return expected;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::string_view text = Fuzz::Text(data, size);
    RemoteGameConfig once;
    once.Populate(text);
    for (const auto& field : RemoteGameConfig::Fields())
        if (const auto* pointer = std::get_if<float RemoteGameConfig::*>(&field.member))
            Fuzz::Check(!std::isinf(once.**pointer) || std::isinf(RemoteGameConfig().**pointer),
                        "a float field was filled with a number it cannot hold", field.name);

    for (const auto& [name, value] : ExpectedInts(text)) {
        if (!value) continue;
        for (const auto& field : RemoteGameConfig::Fields())
            if (field.name == name)
                Fuzz::Check(once.*std::get<int RemoteGameConfig::*>(field.member) == *value,
                            "an integer member filled its field with another value", name);
    }

    RemoteGameConfig twice;
    twice.Populate(text);
    twice.Populate(text);
    std::string_view differing;
    Fuzz::Check(SameFields(once, twice, differing), "filling twice changed a field again", differing);
    return 0;
}
