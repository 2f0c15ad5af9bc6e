/*
 * Gives the base objects fixed numbers and names and converts between them. The enum sets the
 * numbers by hand, and the EnumTraits specialization repeats each member with its name as text, so
 * the two lists have to be edited together. UpgradableObjectIdText works from the number alone,
 * while UpgradableObjectIdName and TryParseUpgradableObjectId depend on the Members table. A
 * member left out of that table still compiles, but its name can't be found or parsed.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/EnumTraits.h"

namespace Tundralis {

// The upgradable base objects of the scenes; also the ids of the
// state-changeable objects. The numbers are part of save keys, the names
// reach analytics.
enum class UpgradableObjectId : int {
    // Zero is what a value-initialized id holds. It is also listed in Members, so parsing "None"
    // succeeds and yields it; a caller that needs a real object has to test for None itself.
    None = 0,
    FakeCampNearestTownOne = 1,
    IceMeltBlockade = 2,
    LockedBarnGate = 3,
    BrokenLadder = 4,
    BrokenWoodenBridge = 5,
    LockedChest = 6,
    LockedGate = 7,
    LockedDoors = 8,
    BrokenLadderScavPark = 9,
    TraversalBridge = 10,
    IceWall = 11,
    // The numbers jump from 11 to 51 here, with more gaps further down. Ids therefore can't serve
    // as dense array indexes, and a loop from the first value to the last would pass through
    // numbers no member has; walk Members instead.
    FirePit1 = 51,
    FirePit2 = 52,
    WoodBurner = 53,
    DiggableLootCache = 54,
    // This block runs from 100 to 111 without a hole. An enumerator without a number takes the
    // previous one plus one, so inserting a line could shift those after it; the explicit numbers
    // prevent that.
    WindowBroken1 = 100,
    WindowBroken2 = 101,
    WindowBroken3 = 102,
    DoorswBroken = 103,
    // CampShop2 is 104 and CampShop1 is 108, so the digit in a name says nothing about numeric
    // order.
    CampShop2 = 104,
    HeaterGenerator = 105,
    HeaterFuelStorage = 106,
    Generator = 107,
    CampShop1 = 108,
    FuelStorage = 109,
    FuseBox = 110,
    ElectricityInScene1 = 111,
    GarageDoors = 200,
    JunkyardEntranceGate = 201,
    JunkyardFence1 = 202,
    JunkyardWindow1 = 203,
    JunkyardWindow2 = 204,
    JunkyardFurnace = 205,
    GarageWindow1 = 206,
    GarageWindow2 = 207,
    GarageSnowbike = 208,
    LockedOfficeDoors = 209,
    LockedBusDoors = 210,
    TrailerBase = 211,
    TrailerBody = 212,
    SnowbikePlow = 213,
    Trailer = 214,
    RoofLadder = 215,
    RoofAntennaDoors = 216,
    CampHeaterTop = 217,
    SnowMelter = 218,
    DogBed = 219,
    DiscCutter = 300,
    MetalContainer = 301,
    DefencePostPartOne = 302,
    DefencePostPartTwo = 303,
    StorageWindow = 304,
    StorageDoor = 305,
    Kitchen = 306,
    Greenhouse = 307,
    Furnace = 308,
    RoofAntennaDish = 309,
    RoofAntennaAmplifier = 310,
    // Not to be confused with DefencePostPartOne (302): the 2 in the middle is the only difference
    // between the names.
    DefencePost2PartOne = 400,
    DefencePost2PartTwo = 401,
    BathroomDoor = 402,
    BossJail = 403,
    BasementDoor = 404,
    GarageDoor = 405,
    GarageLift = 406,
    BasementLab = 407,
    BasementLab2 = 408,
    ThermosuitStation = 409,
    ChargingStation = 410,
    SolarPanel = 411,
    // The ids jump from 411 to 1000 and gain a fourth digit. Sorted as text they no longer follow
    // numeric order: "1000" comes before "411".
    Bed = 1000,
    Chest = 1001,
    Dryer = 1002,
    BigRug = 1003,
    Sofa = 1004,
    BigTable = 1005,
    SmallTable = 1006,
    TableGames = 1007,
    Armchair = 1008,
    WaterDispenser = 1009,
    NpcBed = 1010,
    MedicalBed = 1011,
    SleepingBed = 1012,
    Medicine = 1013,
    PrivacyWall = 1014,
    Cabinet = 1015,
    CoffeeMachine = 1016,
    CoffeeStorage = 1017,
    DeerTrophy = 1018,
    BigMap = 1019,
    Windows = 1020,
    FileCabinets = 1021,
    Boxes = 1022,
    // A new member needs an unused number and its own row in Members. C++ lets two enumerators
    // share a value without an error, and the two ids would then compare equal, so check the
    // number against the whole list.
    ChairRug = 1023,
};

// "None" for 0, the number otherwise.
inline std::string UpgradableObjectIdText(UpgradableObjectId id) {
    // FirePit1 gives "51". The result doesn't depend on Members, so renaming a member leaves it
    // unchanged. TryParseUpgradableObjectId reads names, so of these texts it accepts "None" but
    // not "51".
    return id == UpgradableObjectId::None ? std::string("None") : std::to_string(static_cast<int>(id));
}

}  // namespace Tundralis

// A template can only be specialized from a namespace that encloses it, so Tundralis is closed
// above and reopened below for the functions that use this table.
template <>
struct Brask::EnumTraits<Tundralis::UpgradableObjectId> {
    static constexpr std::string_view Name = "UpgradableObjectId";
    // The rows follow the order of the enum. Nothing here checks a string against its enumerator,
    // so a misspelled one compiles and changes what the name functions accept and return. Names
    // must stay unique, since parsing takes the first match.
    static constexpr Brask::EnumMember<Tundralis::UpgradableObjectId> Members[] = {
        {Tundralis::UpgradableObjectId::None, "None"},
        {Tundralis::UpgradableObjectId::FakeCampNearestTownOne, "FakeCampNearestTownOne"},
        {Tundralis::UpgradableObjectId::IceMeltBlockade, "IceMeltBlockade"},
        {Tundralis::UpgradableObjectId::LockedBarnGate, "LockedBarnGate"},
        {Tundralis::UpgradableObjectId::BrokenLadder, "BrokenLadder"},
        {Tundralis::UpgradableObjectId::BrokenWoodenBridge, "BrokenWoodenBridge"},
        {Tundralis::UpgradableObjectId::LockedChest, "LockedChest"},
        {Tundralis::UpgradableObjectId::LockedGate, "LockedGate"},
        {Tundralis::UpgradableObjectId::LockedDoors, "LockedDoors"},
        {Tundralis::UpgradableObjectId::BrokenLadderScavPark, "BrokenLadderScavPark"},
        {Tundralis::UpgradableObjectId::TraversalBridge, "TraversalBridge"},
        {Tundralis::UpgradableObjectId::IceWall, "IceWall"},
        {Tundralis::UpgradableObjectId::FirePit1, "FirePit1"},
        {Tundralis::UpgradableObjectId::FirePit2, "FirePit2"},
        {Tundralis::UpgradableObjectId::WoodBurner, "WoodBurner"},
        {Tundralis::UpgradableObjectId::DiggableLootCache, "DiggableLootCache"},
        {Tundralis::UpgradableObjectId::WindowBroken1, "WindowBroken1"},
        {Tundralis::UpgradableObjectId::WindowBroken2, "WindowBroken2"},
        {Tundralis::UpgradableObjectId::WindowBroken3, "WindowBroken3"},
        {Tundralis::UpgradableObjectId::DoorswBroken, "DoorswBroken"},
        {Tundralis::UpgradableObjectId::CampShop2, "CampShop2"},
        {Tundralis::UpgradableObjectId::HeaterGenerator, "HeaterGenerator"},
        {Tundralis::UpgradableObjectId::HeaterFuelStorage, "HeaterFuelStorage"},
        {Tundralis::UpgradableObjectId::Generator, "Generator"},
        {Tundralis::UpgradableObjectId::CampShop1, "CampShop1"},
        {Tundralis::UpgradableObjectId::FuelStorage, "FuelStorage"},
        {Tundralis::UpgradableObjectId::FuseBox, "FuseBox"},
        {Tundralis::UpgradableObjectId::ElectricityInScene1, "ElectricityInScene1"},
        {Tundralis::UpgradableObjectId::GarageDoors, "GarageDoors"},
        {Tundralis::UpgradableObjectId::JunkyardEntranceGate, "JunkyardEntranceGate"},
        {Tundralis::UpgradableObjectId::JunkyardFence1, "JunkyardFence1"},
        {Tundralis::UpgradableObjectId::JunkyardWindow1, "JunkyardWindow1"},
        {Tundralis::UpgradableObjectId::JunkyardWindow2, "JunkyardWindow2"},
        {Tundralis::UpgradableObjectId::JunkyardFurnace, "JunkyardFurnace"},
        {Tundralis::UpgradableObjectId::GarageWindow1, "GarageWindow1"},
        {Tundralis::UpgradableObjectId::GarageWindow2, "GarageWindow2"},
        {Tundralis::UpgradableObjectId::GarageSnowbike, "GarageSnowbike"},
        {Tundralis::UpgradableObjectId::LockedOfficeDoors, "LockedOfficeDoors"},
        {Tundralis::UpgradableObjectId::LockedBusDoors, "LockedBusDoors"},
        {Tundralis::UpgradableObjectId::TrailerBase, "TrailerBase"},
        {Tundralis::UpgradableObjectId::TrailerBody, "TrailerBody"},
        {Tundralis::UpgradableObjectId::SnowbikePlow, "SnowbikePlow"},
        {Tundralis::UpgradableObjectId::Trailer, "Trailer"},
        {Tundralis::UpgradableObjectId::RoofLadder, "RoofLadder"},
        {Tundralis::UpgradableObjectId::RoofAntennaDoors, "RoofAntennaDoors"},
        {Tundralis::UpgradableObjectId::CampHeaterTop, "CampHeaterTop"},
        {Tundralis::UpgradableObjectId::SnowMelter, "SnowMelter"},
        {Tundralis::UpgradableObjectId::DogBed, "DogBed"},
        {Tundralis::UpgradableObjectId::DiscCutter, "DiscCutter"},
        {Tundralis::UpgradableObjectId::MetalContainer, "MetalContainer"},
        {Tundralis::UpgradableObjectId::DefencePostPartOne, "DefencePostPartOne"},
        {Tundralis::UpgradableObjectId::DefencePostPartTwo, "DefencePostPartTwo"},
        {Tundralis::UpgradableObjectId::StorageWindow, "StorageWindow"},
        {Tundralis::UpgradableObjectId::StorageDoor, "StorageDoor"},
        {Tundralis::UpgradableObjectId::Kitchen, "Kitchen"},
        {Tundralis::UpgradableObjectId::Greenhouse, "Greenhouse"},
        {Tundralis::UpgradableObjectId::Furnace, "Furnace"},
        {Tundralis::UpgradableObjectId::RoofAntennaDish, "RoofAntennaDish"},
        {Tundralis::UpgradableObjectId::RoofAntennaAmplifier, "RoofAntennaAmplifier"},
        {Tundralis::UpgradableObjectId::DefencePost2PartOne, "DefencePost2PartOne"},
        {Tundralis::UpgradableObjectId::DefencePost2PartTwo, "DefencePost2PartTwo"},
        {Tundralis::UpgradableObjectId::BathroomDoor, "BathroomDoor"},
        {Tundralis::UpgradableObjectId::BossJail, "BossJail"},
        {Tundralis::UpgradableObjectId::BasementDoor, "BasementDoor"},
        {Tundralis::UpgradableObjectId::GarageDoor, "GarageDoor"},
        {Tundralis::UpgradableObjectId::GarageLift, "GarageLift"},
        {Tundralis::UpgradableObjectId::BasementLab, "BasementLab"},
        {Tundralis::UpgradableObjectId::BasementLab2, "BasementLab2"},
        {Tundralis::UpgradableObjectId::ThermosuitStation, "ThermosuitStation"},
        {Tundralis::UpgradableObjectId::ChargingStation, "ChargingStation"},
        {Tundralis::UpgradableObjectId::SolarPanel, "SolarPanel"},
        {Tundralis::UpgradableObjectId::Bed, "Bed"},
        {Tundralis::UpgradableObjectId::Chest, "Chest"},
        {Tundralis::UpgradableObjectId::Dryer, "Dryer"},
        {Tundralis::UpgradableObjectId::BigRug, "BigRug"},
        {Tundralis::UpgradableObjectId::Sofa, "Sofa"},
        {Tundralis::UpgradableObjectId::BigTable, "BigTable"},
        {Tundralis::UpgradableObjectId::SmallTable, "SmallTable"},
        {Tundralis::UpgradableObjectId::TableGames, "TableGames"},
        {Tundralis::UpgradableObjectId::Armchair, "Armchair"},
        {Tundralis::UpgradableObjectId::WaterDispenser, "WaterDispenser"},
        {Tundralis::UpgradableObjectId::NpcBed, "NpcBed"},
        {Tundralis::UpgradableObjectId::MedicalBed, "MedicalBed"},
        {Tundralis::UpgradableObjectId::SleepingBed, "SleepingBed"},
        {Tundralis::UpgradableObjectId::Medicine, "Medicine"},
        {Tundralis::UpgradableObjectId::PrivacyWall, "PrivacyWall"},
        {Tundralis::UpgradableObjectId::Cabinet, "Cabinet"},
        {Tundralis::UpgradableObjectId::CoffeeMachine, "CoffeeMachine"},
        {Tundralis::UpgradableObjectId::CoffeeStorage, "CoffeeStorage"},
        {Tundralis::UpgradableObjectId::DeerTrophy, "DeerTrophy"},
        {Tundralis::UpgradableObjectId::BigMap, "BigMap"},
        {Tundralis::UpgradableObjectId::Windows, "Windows"},
        {Tundralis::UpgradableObjectId::FileCabinets, "FileCabinets"},
        {Tundralis::UpgradableObjectId::Boxes, "Boxes"},
        {Tundralis::UpgradableObjectId::ChairRug, "ChairRug"},
    };
};

namespace Tundralis {

// The member's name; the number for a value no member has.
inline std::string UpgradableObjectIdName(UpgradableObjectId id) {
    // An enum with a fixed int type can hold any int, so a cast may produce a value no member has,
    // such as 12. Its name is empty and the result is "12", while 51 gives "FirePit1".
    const std::string_view name = Brask::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

// Case-sensitive; false for a name no member has.
inline bool TryParseUpgradableObjectId(std::string_view name, UpgradableObjectId& id) {
    // Scans the table from the top and stops at the first exact match: "FirePit1" sets id to 51,
    // while "firepit1" and "51" match nothing.
    for (const auto& member : Brask::EnumTraits<UpgradableObjectId>::Members)
        if (member.name == name) {
            id = member.value;
            return true;
        }
    // id has not been written at this point, so a default the caller put there survives a failed
    // parse.
    return false;
}

}  // namespace Tundralis
