#pragma once

#include "platform/core/GameObject.h"
#include "player/character/Character.h"

namespace PlayerTests {

// The avatar the world windows' tests walk to a station: an "Avatar" object
// with the character at 100 health.
inline Tundralis::Gameplay::Character* MakeAvatarCharacter() {
    Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
    auto* character = avatar->AddComponent<Tundralis::Gameplay::Character>();
    character->Init(100.0f);
    return character;
}

}  // namespace PlayerTests
