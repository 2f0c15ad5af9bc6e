/*
 * Turns a companion id given as a name or a number into the enum by searching the enum's member
 * table. `CompanionIdFromJson` only reports whether there was a match, which lets remote documents
 * raise their own error. `ReadCompanionId` builds on it for asset fields and decides what a
 * missing or bad value means.
 */
#include "companion/config/CompanionIdField.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Companion {

std::optional<FriendshipableObjectId> CompanionIdFromJson(const nlohmann::json& value) {
    for (const auto& member : Brask::EnumTraits<FriendshipableObjectId>::Members) {
        if (value.is_string() && value.get_ref<const std::string&>() == member.name) return member.value;
        // Only the number of a listed member matches, and it must be a JSON integer: 1.0 is a
        // floating-point value and is refused.
        if (value.is_number_integer() && value.get<long long>() == static_cast<long long>(member.value))
            return member.value;
    }
    return std::nullopt;
}

FriendshipableObjectId ReadCompanionId(const Engine::FieldReader& fields, std::string_view field) {
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr) return FriendshipableObjectId::DogCompanion;
    if (const auto id = CompanionIdFromJson(*value)) return *id;
    // No return follows, so this call must not come back.
    fields.Fail(field, "expected a companion id (name or number), got " + value->dump());
}

}  // namespace Tundralis::Gameplay::Companion
