/*
 * Checks how idle-loot group records are written as JSON and read back. One test drives a full
 * model through tick, claim, save and restart, so the text it compares comes from real state. The
 * others hand texts straight to `IdleLootModelData`, without a model, and look at which records
 * survive and what is logged. A bad entry costs only itself; an unreadable list costs all records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crafting/idleloot/IdleLootModelData.h"
#include "tests/crafting/IdleLootTestSupport.h"

namespace CraftingTests {
namespace IdleLootModelDataTestsLocal {

using Events = std::vector<std::string>;
constexpr auto Water = IdleLootGeneratorGroupId::Water;

class IdleLootSaveTest : public IdleLootFixture {
protected:
    // The model is disposed and destroyed before `Restart()`, so no live record can stand in for a
    // saved one. The next `Make()` finds `model` null and skips its own dispose.
    void SaveAndRestart() {
        ASSERT_TRUE(model->SaveableData().Save());
        ASSERT_TRUE(Saving().SaveAll());
        model->Dispose();
        model.reset();
        Restart();
    }
};

TEST_F(IdleLootSaveTest, RecordsAreWrittenInTheirExactFormAndComeBackUnfinished) {
    settings.Set({Group(Water, 600, {Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}})}),
                  Group(IdleLootGeneratorGroupId::Defense, 60,
                        {Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Metal, 1}})})},
                 {});
    IdleLootModel& idle = Make();
    // The first tick finishes both groups, whose done time is the pinned start. Only Defense is
    // claimed afterwards, so the two records differ in `_isClaimed`.
    idle.OnSecondsTick();
    idle.Claim(IdleLootGeneratorGroupId::Defense, false);
    EXPECT_EQ(idle.SaveableData().ToJson(),
              R"({"_generatorGroups":[{"_id":0,"_doneTime":1800000000,"_isClaimed":false},)"
              R"({"_id":1,"_doneTime":1800000000,"_isClaimed":true}]})");
    SaveAndRestart();

    Engine::Clock::Advance(30);
    IdleLootModel& again = Make();
    ASSERT_NE(again.GetGeneratorGroup(Water), nullptr);
    EXPECT_FALSE(again.GetGeneratorGroup(Water)->IsDone());
    EXPECT_TRUE(again.GetGeneratorGroup(IdleLootGeneratorGroupId::Defense)->IsClaimed());
    again.OnSecondsTick();  // the done flag is not saved: the group finishes again
    // A claimed group finishes again too, but with zero: Defense reports Metal 0, while the
    // unclaimed Water reports its whole 12.
    EXPECT_EQ(events, (Events{"finished Water", "generated Water Water 12", "finished Defense",
                              "generated Defense Metal 0"}));
}

struct BadTextCase {
    const char* name;
    const char* text;
    std::vector<int> groupsKept;
    // Only the start of the logged line, so the parser's own wording after "syntax error" stays
    // open.
    const char* message;
};

class IdleLootBadTextTest : public ::testing::TestWithParam<BadTextCase> {};

TEST_P(IdleLootBadTextTest, UnreadableTextsAreLoggedByKeyAndReadableRecordsKept) {
    // Has to exist before `ReadJson`, whose errors it collects.
    Brask::BraskLogCapture log;
    IdleLootModelData data;
    data.ReadJson(GetParam().text);
    std::vector<int> kept;
    for (const auto& entry : data.GeneratorGroups()) kept.push_back(static_cast<int>(entry.first));
    EXPECT_EQ(kept, GetParam().groupsKept);
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind(GetParam().message, 0), 0u) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(
    Texts, IdleLootBadTextTest,
    ::testing::Values(
        BadTextCase{"NoJson", "{not json", {}, "Saved IdleLootGeneratorGroups is unreadable (syntax error"},
        BadTextCase{"NoList", R"({"_generatorGroups":7})", {}, "Saved IdleLootGeneratorGroups is unreadable ('_generatorGroups' is no list"},
        BadTextCase{"UnknownGroupDropped",
                    R"({"_generatorGroups":[{"_id":9,"_doneTime":5,"_isClaimed":false},{"_id":1,"_doneTime":5,"_isClaimed":false}]})",
                    {1}, "Saved IdleLootGeneratorGroups: entry 0 is skipped (9 is no IdleLootGeneratorGroupId)"},
        BadTextCase{"RepeatedGroupKeepsTheFirst",
                    R"({"_generatorGroups":[{"_id":0,"_doneTime":5,"_isClaimed":false},{"_id":0,"_doneTime":9,"_isClaimed":true}]})",
                    {0}, "Saved IdleLootGeneratorGroups: entry 1 is skipped (group Water is listed again)"},
        BadTextCase{"TextForATime",
                    R"({"_generatorGroups":[{"_id":2,"_doneTime":"soon","_isClaimed":false},{"_id":0,"_doneTime":1,"_isClaimed":false}]})",
                    {0}, "Saved IdleLootGeneratorGroups: entry 0 is skipped ('_doneTime' is no integer)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The second record differs in both fields, 9 and true against 5 and false, so overwriting or
// merging would fail one of the checks.
TEST(IdleLootData, ARepeatedRecordKeepsTheFirstDoneTime) {
    Brask::BraskLogCapture log;
    IdleLootModelData data;
    data.ReadJson(R"({"_generatorGroups":[{"_id":0,"_doneTime":5,"_isClaimed":false},{"_id":0,"_doneTime":9,"_isClaimed":true}]})");
    EXPECT_EQ(data.GeneratorGroups().at(Water).DoneTime(), 5);
    EXPECT_FALSE(data.GeneratorGroups().at(Water).IsClaimed());
}

}  // namespace IdleLootModelDataTestsLocal
}  // namespace CraftingTests
