/*
 * Checks how NPC settings are filled from JSON: plain text fields, the NPC type given by name or
 * number, and the error for a type name that is not known.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "scavenges/NpcSettings.h"

namespace NpcSettingsTestsLocal {

using Tundralis::NpcSettings;
using Tundralis::NpcType;

// The reader is given a pointer to the document, which stays alive for the whole call; the
// returned settings are handed over to the caller.
std::unique_ptr<NpcSettings> Read(const nlohmann::json& document) {
    auto settings = std::make_unique<NpcSettings>();
    Engine::FieldReader reader(&document, nullptr, "Mechanic");
    settings->ReadFields(reader);
    return settings;
}

TEST(NpcSettingsTest, ReadsTheShownFieldsWithTheTypeByNameOrNumber) {
    const auto byName = Read({{"_name", "Mechanic"},
                                     {"_portrait", "Sprites/Npc/Mechanic"},
                                     {"_simpleIcon", "Sprites/Npc/MechanicIcon"},
                                     {"_npcType", "ThermosuitFixer"}});
    EXPECT_EQ(byName->Name(), "Mechanic");
    EXPECT_EQ(byName->Portrait(), "Sprites/Npc/Mechanic");
    EXPECT_EQ(byName->SimpleIcon(), "Sprites/Npc/MechanicIcon");
    EXPECT_EQ(byName->NpcType(), NpcType::ThermosuitFixer);
    EXPECT_EQ(Read({{"_npcType", 7}})->NpcType(), NpcType::Rob);
    // An empty object is valid input, and a missing type reads as None.
    EXPECT_EQ(Read(nlohmann::json::object())->NpcType(), NpcType::None);
}

// The error must name the JSON field, so that whoever edits the content can find the bad value.
TEST(NpcSettingsTest, ATypeThatIsNoNpcFailsNamingTheField) {
    try {
        Read({{"_npcType", "Mechanic"}});
        FAIL() << "read without error";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("_npcType"), std::string::npos) << error.what();
    }
}

}  // namespace NpcSettingsTestsLocal
