#pragma once

namespace Engine {
class FieldReader;
}

namespace Tundralis::Gameplay {

// The authored tuning of one defence NPC: ranges in metres, times in seconds.
struct DefenceNpcSettings {
    float ScoutRange = 0.0f;
    float AgroRange = 0.0f;
    float AfterKillCooldown = 0.0f;
    float AfterCombatDelay = 0.0f;
    float InteruptionInterval = 0.0f;

    static DefenceNpcSettings Read(const Engine::FieldReader& fields);
};

}  // namespace Tundralis::Gameplay
