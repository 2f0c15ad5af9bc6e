#pragma once

#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The companions the player can befriend.
enum class FriendshipableObjectId : int {
    DogCompanion = 0,
};

// The name the remote spawn configuration writes ("DogCompanion").
constexpr std::string_view FriendshipableObjectIdText(FriendshipableObjectId id) {
    switch (id) {
        case FriendshipableObjectId::DogCompanion: return "DogCompanion";
    }
    return "";
}

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::FriendshipableObjectId> {
    static constexpr std::string_view Name = "FriendshipableObjectId";
    static constexpr Brask::EnumMember<Tundralis::FriendshipableObjectId> Members[] = {
        {Tundralis::FriendshipableObjectId::DogCompanion, "DogCompanion"},
    };
};
