#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The kinds of daily missions; the names are the keys of the remote table
// and the type the analytics send.
enum class DailyMissionType : std::int32_t {
    DailyLogin = 0,
    BreakObjects = 1,
    KillEnemies = 2,
    CompleteScavenges = 3,
    CraftItems = 4,
    FindMoney = 5,
    LightFires = 6,
    HuntressIdleLoot = 7,
};

}  // namespace Tundralis

template <>
struct Brask::EnumTraits<Tundralis::DailyMissionType> {
    static constexpr std::string_view Name = "DailyMissionType";
    static constexpr Brask::EnumMember<Tundralis::DailyMissionType> Members[] = {
        {Tundralis::DailyMissionType::DailyLogin, "dailyLogin"},
        {Tundralis::DailyMissionType::BreakObjects, "breakObjects"},
        {Tundralis::DailyMissionType::KillEnemies, "killEnemies"},
        {Tundralis::DailyMissionType::CompleteScavenges, "completeScavenges"},
        {Tundralis::DailyMissionType::CraftItems, "craftItems"},
        {Tundralis::DailyMissionType::FindMoney, "findMoney"},
        {Tundralis::DailyMissionType::LightFires, "lightFires"},
        {Tundralis::DailyMissionType::HuntressIdleLoot, "huntressIdleLoot"},
    };
};
