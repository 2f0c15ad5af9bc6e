/*
 * Gives the levelled things fixed numeric ids and a table of their names for Brask's enum helpers.
 * ProgressableIdName turns an id into text through that table and falls back to the number. A new
 * member therefore needs a line in the enum and one in the table.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The levelled things of the base; the numbers are saved, the names reach analytics.
enum class ProgressableId : int {
    // Each value is written out so that inserting or reordering members cannot shift numbers
    // already held in saves.
    SnowmobilePlow = 0,
    SnowmobileEngine = 1,
    SnowmobileBody = 2,
    SnowmobileTrailer = 3,
    SnowmobileBaseBody = 4,
    // The numbers jump from 4 to 10, so 5 to 9 belong to no member and a loop over the numeric
    // range has to expect values without a name.
    NpcSurvivorBusdriverLevel = 10,
    CampHeatSource = 11,
    RadioLevel = 12,
    NpcSurvivorTruckdriverLevel = 13,
    Window_2_4_Level = 14,
    Window_2_5_Level = 15,
    Antenna_ControlBox = 16,
    DefencePostMainRoad = 17,
    NpcSurvivorPolicemanLevel = 18,
    DogBedLevel = 19,
    DefencePostMainRoadEntrance = 20,
    NpcSurvivorScientist = 21,
    NpcSurvivorHuntress = 22,
    CarEngine = 23,
    CarBody = 24,
    CarStorage = 25,
    CarTires = 26,
    Thermosuit = 27,
    NpcSurvivorBoss = 28,
    // This is the highest number in use; 30 and above are free for new members.
    NpcHuntress_Cured = 29,
};

}  // namespace Tundralis

// The specialization belongs to a Brask template, so Tundralis is closed before it and reopened
// after it. It has to come before ProgressableIdName, which needs the names of this type.
template <>
struct Brask::EnumTraits<Tundralis::ProgressableId> {
    static constexpr std::string_view Name = "ProgressableId";
    // Each string repeats the spelling of its member. Editing a string alters the text that is
    // reported but leaves the saved number as it is.
    static constexpr Brask::EnumMember<Tundralis::ProgressableId> Members[] = {
        {Tundralis::ProgressableId::SnowmobilePlow, "SnowmobilePlow"},
        {Tundralis::ProgressableId::SnowmobileEngine, "SnowmobileEngine"},
        {Tundralis::ProgressableId::SnowmobileBody, "SnowmobileBody"},
        {Tundralis::ProgressableId::SnowmobileTrailer, "SnowmobileTrailer"},
        {Tundralis::ProgressableId::SnowmobileBaseBody, "SnowmobileBaseBody"},
        {Tundralis::ProgressableId::NpcSurvivorBusdriverLevel, "NpcSurvivorBusdriverLevel"},
        {Tundralis::ProgressableId::CampHeatSource, "CampHeatSource"},
        {Tundralis::ProgressableId::RadioLevel, "RadioLevel"},
        {Tundralis::ProgressableId::NpcSurvivorTruckdriverLevel, "NpcSurvivorTruckdriverLevel"},
        {Tundralis::ProgressableId::Window_2_4_Level, "Window_2_4_Level"},
        {Tundralis::ProgressableId::Window_2_5_Level, "Window_2_5_Level"},
        {Tundralis::ProgressableId::Antenna_ControlBox, "Antenna_ControlBox"},
        {Tundralis::ProgressableId::DefencePostMainRoad, "DefencePostMainRoad"},
        {Tundralis::ProgressableId::NpcSurvivorPolicemanLevel, "NpcSurvivorPolicemanLevel"},
        {Tundralis::ProgressableId::DogBedLevel, "DogBedLevel"},
        {Tundralis::ProgressableId::DefencePostMainRoadEntrance, "DefencePostMainRoadEntrance"},
        {Tundralis::ProgressableId::NpcSurvivorScientist, "NpcSurvivorScientist"},
        {Tundralis::ProgressableId::NpcSurvivorHuntress, "NpcSurvivorHuntress"},
        {Tundralis::ProgressableId::CarEngine, "CarEngine"},
        {Tundralis::ProgressableId::CarBody, "CarBody"},
        {Tundralis::ProgressableId::CarStorage, "CarStorage"},
        {Tundralis::ProgressableId::CarTires, "CarTires"},
        {Tundralis::ProgressableId::Thermosuit, "Thermosuit"},
        {Tundralis::ProgressableId::NpcSurvivorBoss, "NpcSurvivorBoss"},
        {Tundralis::ProgressableId::NpcHuntress_Cured, "NpcHuntress_Cured"},
    };
};

namespace Tundralis {

// The member's name; the number for a value no member has.
inline std::string ProgressableIdName(ProgressableId id) {
    // The view is empty for a value outside the table: 12 gives "RadioLevel", while 7 gives "7".
    const std::string_view name = Brask::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

}  // namespace Tundralis
