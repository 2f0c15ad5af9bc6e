/*
 * Numbers the states of the game and pairs each number with its text through a specialisation of
 * Brask::EnumTraits. The two lists are kept by hand, so a new state needs an entry in both.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The game states. Not saved; the names reach logs. Value 10 is unused; the
// root creates states only for 0, 8, 9 and 12 to 19. None stands for "no
// state" in Game::StateSwitched.
enum class GameStateType : std::int32_t {
    // Each value is written out, so moving or removing a line shifts no other state's number.
    GameLoading = 0,
    GameplayMinersTown = 1,
    GameplayPrison = 2,
    GameplayFarm = 3,
    GameplayNative = 4,
    GameplayLumberYard = 5,
    GameplayNearestTown = 6,
    GameplayTownCenter = 7,
    ScenesSwitching = 8,
    GameCompleted = 9,
    AlienMines = 11,
    DevTesting = 12,
    Cinematic = 13,
    E1_TheBeginning = 14,
    E2_TheRoad = 15,
    Expedition = 16,
    Scavenge = 17,
    E3_TheBase = 18,
    E4_TheCure = 19,
    // Leaves 20 to 254 free for further states.
    None = 255,
};

}  // namespace Tundralis

// Must be seen before any code uses the traits of this enum, as a specialisation may not follow
// its first implicit instantiation.
template <>
struct Brask::EnumTraits<Tundralis::GameStateType> {
    static constexpr std::string_view Name = "GameStateType";
    // A state forgotten here still compiles and is simply absent from the table. Position is not
    // value: because 10 is skipped, AlienMines has value 11 but index 10, so a lookup has to
    // compare the values.
    static constexpr Brask::EnumMember<Tundralis::GameStateType> Members[] = {
        {Tundralis::GameStateType::GameLoading, "GameLoading"},
        {Tundralis::GameStateType::GameplayMinersTown, "GameplayMinersTown"},
        {Tundralis::GameStateType::GameplayPrison, "GameplayPrison"},
        {Tundralis::GameStateType::GameplayFarm, "GameplayFarm"},
        {Tundralis::GameStateType::GameplayNative, "GameplayNative"},
        {Tundralis::GameStateType::GameplayLumberYard, "GameplayLumberYard"},
        {Tundralis::GameStateType::GameplayNearestTown, "GameplayNearestTown"},
        {Tundralis::GameStateType::GameplayTownCenter, "GameplayTownCenter"},
        {Tundralis::GameStateType::ScenesSwitching, "ScenesSwitching"},
        {Tundralis::GameStateType::GameCompleted, "GameCompleted"},
        {Tundralis::GameStateType::AlienMines, "AlienMines"},
        {Tundralis::GameStateType::DevTesting, "DevTesting"},
        {Tundralis::GameStateType::Cinematic, "Cinematic"},
        {Tundralis::GameStateType::E1_TheBeginning, "E1_TheBeginning"},
        {Tundralis::GameStateType::E2_TheRoad, "E2_TheRoad"},
        {Tundralis::GameStateType::Expedition, "Expedition"},
        {Tundralis::GameStateType::Scavenge, "Scavenge"},
        {Tundralis::GameStateType::E3_TheBase, "E3_TheBase"},
        {Tundralis::GameStateType::E4_TheCure, "E4_TheCure"},
        {Tundralis::GameStateType::None, "None"},
    };
};
