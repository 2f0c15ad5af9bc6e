/*
 * Reads LootDeliverySettings from inline JSON through a FieldReader, then checks the contact list,
 * the lookup by id and the errors logged on the way. One document carries both the good data and
 * the two faults, an unknown item name and a repeated contact id, so reading has to carry on past
 * each of them.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "crafting/idleloot/LootDeliverySettings.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/FieldReader.h"

namespace CraftingTests {
namespace LootDeliverySettingsTestsLocal {

using namespace Tundralis;

const char* const HuntressGuid = "6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11";
const char* const TrapperGuid = "0b2a9f0e-77c1-4b8e-8d51-3f8a0c6e5d22";

TEST(LootDeliverySettingsTest, ContactsAreReadInOrderFoundByIdAndARepeatedIdKeepsTheFirst) {
    // The std::string wrapper makes the joins work, since two plain character pointers cannot be
    // added.
    const nlohmann::json fields = nlohmann::json::parse(std::string(R"({
        "_typeIcon": "Sprites/Types/Hunt", "_typeBackgroundIcon": "Sprites/Types/HuntBg", "_buttonLabelText": "HUNT",
        "_contacts": [
            {"deliverableId": ")") + HuntressGuid + R"(", "_name": "Huntress", "_picture": "Sprites/Npc/Huntress",
             "_charPicture": "Sprites/Badge/Huntress", "_locationName": "Camp", "_locationIcon": "Sprites/Map/Camp",
             "_persistentLootToAcquire": ["Wood", "NoSuchItem", "Metal"]},
            {"deliverableId": ")" + TrapperGuid + R"(", "_name": "Trapper"},
            {"deliverableId": ")" + HuntressGuid + R"(", "_name": "Second huntress"}]
    })");
    // Must exist before ReadFields runs, because the errors checked below are logged during
    // reading.
    Brask::BraskLogCapture log;
    LootDeliverySettings settings;
    Engine::FieldReader reader(&fields, nullptr, "LootDeliverySettings");
    settings.ReadFields(reader);

    EXPECT_EQ(settings.ButtonLabelText(), "HUNT");
    EXPECT_EQ(settings.TypeBackgroundIcon(), "Sprites/Types/HuntBg");
    // The repeated contact stays in the list, so the size is 3 and not 2; only the lookup by id
    // settles on the first one.
    ASSERT_EQ(settings.Contacts().size(), 3u);
    EXPECT_EQ(settings.Contacts()[1].Name(), "Trapper");
    const LootDeliveryContactSettings* huntress = settings.Get(SerializableGuid(HuntressGuid));
    ASSERT_NE(huntress, nullptr);
    EXPECT_EQ(huntress->Name(), "Huntress");
    EXPECT_EQ(huntress->CharPicture(), "Sprites/Badge/Huntress");
    EXPECT_EQ(huntress->LocationName(), "Camp");
    EXPECT_EQ(huntress->TaskToUnlock(), nullptr);
    // The unknown name is dropped without leaving a gap, and the items around it keep their order.
    EXPECT_EQ(huntress->PersistentLootToAcquire(), (std::vector<ItemId>{ItemId::Wood, ItemId::Metal}));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, "NoSuchItem"));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Error, std::string(HuntressGuid) + " twice"));
    EXPECT_EQ(settings.Get(SerializableGuid("11111111-2222-3333-4444-555555555555")), nullptr);
}

}  // namespace LootDeliverySettingsTestsLocal
}  // namespace CraftingTests
