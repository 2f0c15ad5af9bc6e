// The base's people under the host: tests/content/base starts its story at a
// test E3_TheBase whose first task grants 10 Fuel, 3 Wood, 4 Metal and 100 Crystal; the scene places
// NPCs with their interaction points, a building and more. Each script of
// tests/content/base/input/ walks and taps through one of them on a fresh data
// folder.
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/app/SavedKeys.h"
#include "tests/support/ShippedContent.h"

namespace BaseHostTestsLocal {

namespace fs = std::filesystem;

struct BaseRun {
    const char* name;
    const char* input;  // under tests/content/base/input/
    double seconds;
    std::vector<std::string> report;
    std::vector<std::string> inOrder;              // lines (or line starts) the run prints, in this order
    std::vector<std::string> absent;               // lines it must not print
    std::map<std::string, std::string> saved;      // keys the save holds at the end, with their values
};

void PrintTo(const BaseRun& run, std::ostream* out) { *out << run.name; }

class BaseHost : public HostTests::HostRunFixture {
protected:
    static fs::path BaseContent() { return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "base"; }
    Tundralis::Host::HostOptions BaseOptions(const std::string& input, double seconds) const {
        return MirroredOptions(BaseContent(), "base", BaseContent() / "input" / input, seconds);
    }
    // Every key and value of the combined save.
    std::map<std::string, std::string> Saved() const { return HostTests::SavedPairs(DataDir()); }
    // The run's printed lines from the switch into the base on.
    static void ExpectInOrder(const std::string& printed, const std::vector<std::string>& lines) {
        size_t at = printed.find("states: GameLoading -> E3_TheBase\n");
        ASSERT_NE(at, std::string::npos) << printed;
        for (const std::string& line : lines) {
            const size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << printed;
            at = found + line.size();
        }
    }
};

class BaseScripts : public BaseHost, public ::testing::WithParamInterface<BaseRun> {};

TEST_P(BaseScripts, TheScriptWorksItsFeatureByWalkingAndTapping) {
    const BaseRun& run = GetParam();
    auto options = BaseOptions(run.input, run.seconds);
    options.report = run.report;
    options.report.push_back("states");
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    ExpectInOrder(printed, run.inOrder);
    for (const std::string& line : run.absent) EXPECT_EQ(printed.find(line), std::string::npos) << line << printed;
    EXPECT_EQ(printed.find("not an active object"), std::string::npos) << "every tap finds its button:\n" << printed;
    const std::map<std::string, std::string> saved = Saved();
    for (const auto& [key, value] : run.saved) {
        const auto found = saved.find(key);
        ASSERT_NE(found, saved.end()) << "the save has no " << key;
        EXPECT_EQ(found->second, value) << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BaseScripts,
    ::testing::Values(
        BaseRun{"NpcLook",
                "npc-look.json",
                8,
                {"npc"},
                {"npc: Crafter IsLooking true\n", "npc: Crafter IsLooking false\n"},
                // The tinkerer's point is not walked into, and the crafter's pose follows his crafter, which has no craft.
                {"npc: Tinkerer IsLooking", "npc: Crafter IsCrafting"},
                {}},
        // The tinkerer's periodic interrupt: a one-in-ten chance each second, its clip reporting its end.
        BaseRun{"NpcInterrupt", "npc-interrupt.json", 40, {"npc"}, {"npc: Tinkerer interrupt ended\n"}, {}, {}},
        BaseRun{"Trader",
                "trader.json",
                32,
                {"craft", "npc", "ui shown", "status"},
                {"ui shown: CrafterCompactGoWindow\n", "npc: Trader IsTrading true\n", "ui shown: TraderWindow\n",
                 "status: item Metal -2 = 2 from 'BigCrafter'\n",
                 "craft: started Rubber x1 at MechanicTrade_TrailerSkis, done at 1800000017\n",
                 "craft: finished Rubber at MechanicTrade_TrailerSkis\n", "status: item Rubber +1 = 1 from 'ResourceConverter'\n",
                 "craft: claimed Rubber x1 at MechanicTrade_TrailerSkis\n",
                 // The claimed trade leaves the list: the second is the only row now.
                 "status: item Metal -2 = 0 from 'BigCrafter'\n",
                 "craft: started Fiber x3 at MechanicTrade_WireCutters, done at 1800000029\n",
                 "craft: finished Fiber at MechanicTrade_WireCutters\n"},
                {"craft: claimed Fiber"},
                {{"TraderProgress_2", R"({"_crafterId":2,"_tradedWorkshopIds":[202]})"},
                 {"Workshop_203", R"({"_itemId":31,"_count":3,"_craftDoneTime":1800000029,"_itemsToSpendOnClaim":[]})"}}},
        BaseRun{"Defence",
                "defence.json",
                12,
                {"defence", "spawns"},
                {"spawns: Wolf on WolfDen1", "defence: Guard target Wolf\n", "defence: Guard hit Wolf 20\n",
                 "spawns: Wolf died\n", "defence: Guard target Wolf\n", "defence: Guard hit Wolf 20\n", "spawns: Wolf died\n"},
                {},
                {{"DefenceNpc_6e1d0b4f-8c52-4a3b-9f97-2d3c8b5e7b01", "Test_NPC_Rifle"}}},
        BaseRun{"Radio",
                "radio.json",
                14,
                {"radio signal", "tasks", "ui shown", "ui hidden", "perk unlocked", "status"},
                {"radio signal: on\n", "ui shown: RadioGoWindow\n", "ui shown: RadioWindow\n", "radio signal: off\n",
                 "ui hidden: RadioWindow\n",
                 // The message was played: closing the panel completes the listen task.
                 "tasks: #1 6e1d0b4f-8c52-4a3b-9f97-2d3c8b5e4f03 (Listen To Radio",
                 "status: item Crystal -100 = 0 from 'PerkUnlock'\n", "perk unlocked: Primary 0\n"},
                {},
                {{"PerkTierLevel_0", "0"}, {"PerkTierLevel_1", "-1"}}},
        BaseRun{"WeaponTrader",
                "weapon-trader.json",
                24,
                {"weapon trader", "ui shown", "status"},
                {"ui shown: WeaponTraderWindow\n", "status: item Wood -1 = 2 from 'WeaponTrader'\n",
                 "weapon trader: bought Handgun_block\n", "status: item Metal -1 = 3 from 'WeaponTrader'\n",
                 "weapon trader: upgraded Handgun_block 2\n"},
                {"weapon trader: bought Rifle_m"},
                {{"TraderProgress_7", R"({"_crafterId":7,"_tradedWorkshopIds":[603,601]})"},
                 {"WeaponAcquireOrder", R"({"entries":[{"id":"Handgun_block","idx":0}],"nextIndex":1})"}}},
        BaseRun{"NpcMap",
                "npc-map.json",
                6,
                {"ui shown", "ui hidden"},
                // The HUD's NPC craft button shows from the first task on (the folder's built-in configuration).
                {"ui shown: GameplayWindow\n", "ui shown: NpcMapWindow\n", "ui shown: TraderWindow\n",
                 "ui hidden: TraderWindow\n"},
                {},
                {}},
        BaseRun{"Building",
                "building.json",
                9,
                {"building"},
                {"building: Workshop inside\n", "building: Workshop outside\n"},
                {},
                {}}),
    [](const ::testing::TestParamInfo<BaseRun>& info) { return std::string(info.param.name); });

// The folder's catalogue is the shipped one and the folder's own entries: a
// shipped entry it lacks or holds otherwise would break the base's runs the
// day shipped content reads it.
TEST_F(BaseHost, TheCatalogueHoldsEveryShippedEntryUnchanged) {
    auto read = [](const fs::path& file) {
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    };
    const nlohmann::json shipped = read(Tests::ShippedContentDir() / "catalogue.json");
    const nlohmann::json base = read(BaseContent() / "catalogue.json");
    ASSERT_TRUE(shipped.contains("entries") && base.contains("entries"));
    std::map<std::string, nlohmann::json> byAddress;
    for (const nlohmann::json& entry : base["entries"]) byAddress[entry.value("address", "")] = entry;
    for (const nlohmann::json& entry : shipped["entries"]) {
        const auto found = byAddress.find(entry.value("address", ""));
        ASSERT_NE(found, byAddress.end()) << "tests/content/base/catalogue.json lacks " << entry.dump();
        EXPECT_EQ(found->second, entry);
    }
}

constexpr const char* FirstEvent = "6e1d0b4f-8c52-4a3b-9f97-2d3c8b5e6a01";
constexpr const char* SecondEvent = "6e1d0b4f-8c52-4a3b-9f97-2d3c8b5e6a02";

// The huntress's first hunt over two runs on one data folder: started at T
// through her windows, claimed at T + 100 s, after its 60 s ran out.
TEST_F(BaseHost, TheHuntressGoesOutWithTheHandedOverWoodAndBringsHerLootBackForTheClaim) {
    auto start = BaseOptions("huntress-start.json", 11);
    start.report = {"states", "huntress", "status"};
    const Outcome started = Run(start);
    ASSERT_EQ(started.code, Tundralis::Host::kExitOk) << started.errors;
    ExpectInOrder(started.printed, {"huntress: HuntressScavenge_Woods Preparation\n",
                                    "status: item Wood -3 = 0 from 'HuntressApplyResourceRequirements'\n",
                                    "status: item Fuel -5 = 35 from 'HuntressScavengeStart'\n",
                                    "huntress: HuntressScavenge_Woods InProgress\n"});
    std::map<std::string, std::string> saved = Saved();
    EXPECT_EQ(saved["HuntressScavengeId"], FirstEvent);
    const nlohmann::json progress = nlohmann::json::parse(saved["HuntressScavengesProgress"], nullptr, false);
    ASSERT_TRUE(progress.is_object()) << saved["HuntressScavengesProgress"];
    EXPECT_EQ(progress[FirstEvent]["State"], 2) << progress.dump();
    EXPECT_EQ(progress[FirstEvent]["AppliedResources"], nlohmann::json({{"Wood", 3}})) << progress.dump();

    auto claim = BaseOptions("huntress-claim.json", 8);
    claim.clock = *start.clock + 100;
    claim.report = {"states", "huntress", "status"};
    const Outcome claimed = Run(claim);
    ASSERT_EQ(claimed.code, Tundralis::Host::kExitOk) << claimed.errors;
    // Her hunt ended while the game was closed: the load finds it finished.
    ExpectInOrder(claimed.printed, {"huntress: HuntressScavenge_Woods Finished\n",
                                    "status: item Wood +10 = 10 from 'LootDeliveryReward'\n",
                                    "huntress: HuntressScavenge_Woods Completed\n",
                                    "huntress: HuntressScavenge_Junkyard Preparation\n"});
    EXPECT_EQ(claimed.printed.find("huntress: HuntressScavenge_Woods InProgress"), std::string::npos) << claimed.printed;
    saved = Saved();
    EXPECT_EQ(saved["HuntressScavengeId"], SecondEvent);
    const nlohmann::json after = nlohmann::json::parse(saved["HuntressScavengesProgress"], nullptr, false);
    ASSERT_TRUE(after.is_object()) << saved["HuntressScavengesProgress"];
    EXPECT_EQ(after[FirstEvent]["State"], 5) << after.dump();
    EXPECT_EQ(after[SecondEvent]["State"], 1) << after.dump();
}

// A trade flagged finished whose end lies ahead again once the device clock
// went back: the claim is refused and the trade stays listed, so the claim
// after the clock came forward again takes it.
TEST_F(BaseHost, AClaimRefusedAfterTheClockWentBackKeepsTheTradeListed) {
    auto options = BaseOptions("trader-clock-back.json", 23);
    options.report = {"states", "craft", "input", "status"};
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    ExpectInOrder(printed, {"craft: finished Rubber at MechanicTrade_TrailerSkis\n", "input: 18.00 clock -600.00\n",
                            "input: 19.00 tap UI/Canvas/Windows/TraderWindow/Panel/Rows/TraderWindowItemView/Completed/Claim\n",
                            "input: 20.00 clock +600.00\n",
                            "input: 21.00 tap UI/Canvas/Windows/TraderWindow/Panel/Rows/TraderWindowItemView/Completed/Claim\n",
                            "status: item Rubber +1 = 1 from 'ResourceConverter'\n",
                            "craft: claimed Rubber x1 at MechanicTrade_TrailerSkis\n"});
    // Claimed once, after the clock came forward.
    const size_t claimed = printed.find("craft: claimed");
    EXPECT_GT(claimed, printed.find("input: 20.00 clock"));
    EXPECT_EQ(printed.find("craft: claimed", claimed + 1), std::string::npos) << printed;
    EXPECT_EQ(printed.find("not an active object"), std::string::npos) << printed;
    EXPECT_EQ(Saved()["TraderProgress_2"], R"({"_crafterId":2,"_tradedWorkshopIds":[202]})");
}

// The base folder with one file damaged: the run ends with exit 2 naming the file and the field.
struct BaseDamage {
    const char* name;
    const char* file;  // under the folder
    const char* from;
    const char* to;
    std::vector<std::string> says;
};

void PrintTo(const BaseDamage& damage, std::ostream* out) { *out << damage.name; }

class BaseContentFailures : public BaseHost, public ::testing::WithParamInterface<BaseDamage> {};

TEST_P(BaseContentFailures, EndTheRunWithExitTwoNamingTheFileAndTheField) {
    const BaseDamage& damage = GetParam();
    auto options = BaseOptions("building.json", 3);
    // Each linked folder on the way to the damaged file becomes a folder of links, entry by entry.
    const fs::path mirror = options.contentDir;
    const fs::path relative(damage.file);
    fs::path folderAt = mirror;
    for (const fs::path& part : relative.parent_path()) {
        folderAt /= part;
        if (!fs::is_symlink(folderAt)) continue;
        const fs::path target = fs::canonical(folderAt);
        fs::remove(folderAt);
        fs::create_directory(folderAt);
        for (const fs::directory_entry& entry : fs::directory_iterator(target))
            fs::create_symlink(fs::canonical(entry.path()), folderAt / entry.path().filename());
    }
    const fs::path file = mirror / relative;
    std::ifstream in(fs::canonical(file));
    std::stringstream text;
    text << in.rdbuf();
    in.close();
    std::string document = text.str();
    const size_t at = document.find(damage.from);
    ASSERT_NE(at, std::string::npos) << damage.from;
    document.replace(at, std::string(damage.from).size(), damage.to);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << document;
    options.report = {"states"};
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions) << outcome.printed;
    for (const std::string& part : damage.says)
        EXPECT_NE(outcome.errors.find(part), std::string::npos) << part << "\n" << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Base, BaseContentFailures,
    ::testing::Values(
        BaseDamage{"AWrongClassName", "scenes/E3_TheBase.json", "Tundralis.Gameplay.HuntressNpc\"",
                   "Tundralis.Gameplay.HuntresNpc\"",
                   {"scenes/E3_TheBase.json", "object 'Huntress'", "components[2].$type",
                    "unknown type 'Tundralis.Gameplay.HuntresNpc'"}},
        BaseDamage{"AnUnknownItemId", "settings/huntress/HuntressScavenge_Woods.json", R"("_id": "Wood", "_amount": 10)",
                   R"("_id": "Wod", "_amount": 10)",
                   {"HuntressScavenge_Woods.json", "fields._resourcesToCollect[0]._id", "'Wod' is no ItemId"}},
        BaseDamage{"AMissingTemplate", "scenes/E3_TheBase.json", R"("_enemyTemplate": "Wolf")",
                   R"("_enemyTemplate": "Wolff")", {"templates/Wolff.json", "cannot open the file"}}),
    [](const ::testing::TestParamInfo<BaseDamage>& info) { return std::string(info.param.name); });

}  // namespace BaseHostTestsLocal
