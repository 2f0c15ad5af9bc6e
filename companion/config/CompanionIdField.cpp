#include "companion/config/CompanionIdField.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay::Companion {

FriendshipableObjectId ReadCompanionId(const Engine::FieldReader& fields, std::string_view field) {
    const nlohmann::json* value = fields.Raw(field);
    if (value == nullptr) return FriendshipableObjectId::DogCompanion;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (const auto& member : Brask::EnumTraits<FriendshipableObjectId>::Members)
            if (member.name == text) return member.value;
        fields.Fail(field, "'" + text + "' is no companion id");
    }
    if (value->is_number_integer()) {
        const auto number = value->get<long long>();
        for (const auto& member : Brask::EnumTraits<FriendshipableObjectId>::Members)
            if (static_cast<long long>(member.value) == number) return member.value;
        fields.Fail(field, std::to_string(number) + " is no companion id");
    }
    fields.Fail(field, "expected a companion id (name or number)");
}

}  // namespace Tundralis::Gameplay::Companion
