/*
 * Checks that registering the SDK models puts them into the process-wide startup lists, and that
 * the shipped notification settings can be read. The fixture registers before each test body and
 * removes the named entries afterwards, so the tests only read the resulting lists. The content
 * test stands apart from the fixture: it follows a catalogue entry to its file, reads the fields
 * into a settings object and looks up a message for each listed kind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "composition/gameplay/GameStateGameplay.h"
#include "composition/gameplay/GameStateGameplayLocation.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/core/SdkTypes.h"
#include "sdk/notifications/LocalNotificationsSettings.h"
#include "spine/root/PersistentModelStep.h"
#include "tests/support/ShippedContent.h"

namespace SdkModelsTestsLocal {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The registrations are process-wide: each test takes its own back out.
class SdkModelsRegistration : public ::testing::Test {
protected:
    SdkModelsRegistration() { Pellumo::RegisterSdkTypes(Engine::TypeRegistry::Global()); }
    // Removal goes by name, so a model newly added to the registration needs its name in one of
    // these two lists, or its entry stays behind for later tests in the process. The type registry
    // itself is not touched here.
    ~SdkModelsRegistration() override {
        for (const char* name : {"PellumoModel", "PellumoLogModel", "PellumoSupportModel", "StatisticsModel",
                                 "StatsReportModel", "HapticModel", "GraphicsQualityModel"})
            Tundralis::UnregisterPersistentModelStep(name);
        for (const char* name : {"LocalNotificationsModel", "StatisticsMonitoringModel", "NotificationsModel"})
            Tundralis::UnregisterGameplayModelRow(name);
    }
};

TEST_F(SdkModelsRegistration, ThePersistentModelsTakeTheirPlacesInTheFixedOrder) {
    std::vector<std::string> steps;
    for (const auto& step : Tundralis::DefaultPersistentModelSteps()) steps.push_back(step.name);
    const std::vector<std::string> ours{"PellumoModel", "StatisticsModel", "StatsReportModel", "HapticModel",
                                        "GraphicsQualityModel"};
    // Holds the index of each of our steps in the full list. Only the relative order matters:
    // indexes 2, 5, 6 pass even with other models between them, while 5, 2 fails the sort check.
    std::vector<size_t> places;
    for (const std::string& name : ours) {
        SCOPED_TRACE(name);
        auto it = std::find(steps.begin(), steps.end(), name);
        // Stops the test before an end iterator could be turned into an index.
        ASSERT_NE(it, steps.end());
        places.push_back(static_cast<size_t>(it - steps.begin()));
        EXPECT_FALSE(Contains(Tundralis::MissingPersistentModels(), name));
    }
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

TEST_F(SdkModelsRegistration, TheGameplayRowsAreFilled) {
    for (const auto& row : Tundralis::GameStateGameplay::CommonRows()) {
        // Rows are picked by number and then checked by name, so the pairing of the two is what
        // this test holds fixed.
        if (row.row == 47) {
            EXPECT_STREQ(row.name, "LocalNotificationsModel");
            EXPECT_TRUE(row.IsBuilt());
        }
        if (row.row == 56) {
            EXPECT_STREQ(row.name, "StatisticsMonitoringModel");
            EXPECT_TRUE(row.IsBuilt());
        }
    }
    const auto missing = Tundralis::MissingModelNames(Tundralis::GameStateGameplayLocation::LocationRows());
    EXPECT_FALSE(Contains(missing, "NotificationsModel"));
}

TEST(LocalNotificationsContent, TheShippedSettingsAreListedAndHaveAMessageForEveryScheduledKind) {
    using Type = Tundralis::LocalNotificationMessageSettings::Type;
    const std::filesystem::path content = Tests::ShippedContentDir();
    const nlohmann::json entry = Tests::ShippedCatalogueEntry("Settings/LocalNotificationsSettings");
    ASSERT_TRUE(entry.is_object());
    EXPECT_EQ(entry.at("type"), Tundralis::LocalNotificationsSettings::kTypeName);

    // The catalogue stores the file path relative to the content directory.
    std::ifstream settingsFile(content / entry.at("file").get<std::string>());
    const nlohmann::json document = nlohmann::json::parse(settingsFile);
    EXPECT_EQ(document.at("$type"), Tundralis::LocalNotificationsSettings::kTypeName);
    Tundralis::LocalNotificationsSettings settings;
    // The reader works on a pointer into the parsed document, so the document has to stay alive
    // until ReadFields has returned.
    Engine::FieldReader reader(&document.at("fields"), nullptr, "", "fields");
    settings.ReadFields(reader);
    EXPECT_GT(settings.MinSeconds(), 0);
    for (Type type : {Type::ItemCrafting, Type::ObjectUpgrade, Type::GatheringToolUpgrade, Type::EnergyRegenerated,
                      Type::IdleLootCompleted, Type::ShovelToolUpgrade, Type::ProgressableUpgrade}) {
        SCOPED_TRACE(std::string(Tundralis::LocalNotificationMessageSettings::TypeName(type)));
        // The null check has to come first because the next line dereferences the message. Being
        // an assertion, it also ends the loop at the first kind without one.
        ASSERT_NE(settings.GetMessage(type), nullptr);
        EXPECT_FALSE(settings.GetMessage(type)->Title().empty());
    }
}

}  // namespace SdkModelsTestsLocal
