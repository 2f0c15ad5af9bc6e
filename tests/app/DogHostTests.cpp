// The dog under the host: a data folder where the dog has joined E1 (the
// gathering run), then the dog's walks and windows, watched through the
// "dog" topic.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace DogHostTestsLocal {

namespace fs = std::filesystem;

// One "dog: at X Y Z distance D state S" line.
struct DogPlace {
    double x = 0, y = 0, z = 0, distance = 0;
    std::string state;
};

std::vector<DogPlace> PlacesIn(const std::string& printed) {
    std::vector<DogPlace> places;
    const std::regex line(R"(dog: at (-?\d+\.\d\d) (-?\d+\.\d\d) (-?\d+\.\d\d) distance (\d+\.\d\d) state (\w+)\n)");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
        places.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4]), (*it)[5]});
    return places;
}

class DogHost : public HostTests::HostRunFixture {
protected:
    static fs::path AppInput(const std::string& name) {
        return Tests::ShippedContentDir().parent_path() / "tests" / "app" / "input" / name;
    }
    // A run of the shipped content on this test's data folder.
    Outcome RunShipped(const fs::path& input, double seconds, std::vector<std::string> report) const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        options.inputFile = input.string();
        options.frames.reset();
        options.seconds = seconds;
        options.report = std::move(report);
        options.logLevel = Engine::LogLevel::Error;
        return Run(options);
    }
    // The gathering run: the dog joins when its wood task is done, about 32 s
    // in (the walk waits until the wolves by the spawn are shot).
    void JoinTheDog() const {
        const Outcome joined = RunShipped(Tests::ShippedContentDir() / "input" / "E1_gather.json", 36, {"dog"});
        ASSERT_EQ(joined.code, Tundralis::Host::kExitOk) << joined.errors;
        ASSERT_NE(joined.printed.find("dog: at "), std::string::npos) << joined.printed;
    }
};

// A new game's dog wears the leather collar it starts with, as the avatar its
// rifle: the breed and the collar are baked into one mesh of two parts, whose
// vertices come from the shipped mesh files.
TEST_F(DogHost, ANewGamesDogWearsItsCollarBakedIntoOneMeshOfTwoParts) {
    const Outcome joined = RunShipped(Tests::ShippedContentDir() / "input" / "E1_gather.json", 36, {"dog"});
    ASSERT_EQ(joined.code, Tundralis::Host::kExitOk) << joined.errors;
    std::smatch look;
    const std::regex line(R"(dog: skin DogBreed_Belgian collar 23 vest none mesh CombinedMesh 2 sub-meshes (\d+) vertices\n)");
    ASSERT_TRUE(std::regex_search(joined.printed, look, line)) << joined.printed;
    EXPECT_GT(std::stoi(look[1]), 0);
}

TEST_F(DogHost, TheDogFollowsTheWalkAndEndsNearTheAvatar) {
    JoinTheDog();
    const Outcome walk = RunShipped(AppInput("dog-walk.json"), 13, {"dog", "avatar at"});
    ASSERT_EQ(walk.code, Tundralis::Host::kExitOk) << walk.errors;
    const std::vector<DogPlace> places = PlacesIn(walk.printed);
    ASSERT_GE(places.size(), 10u) << walk.printed;
    bool followed = false;
    for (const DogPlace& place : places) followed = followed || place.state == "FollowingCharacterState";
    EXPECT_TRUE(followed) << walk.printed;
    // It went along: far from where it stood, and close to the avatar once the walk is over.
    const double moved = std::hypot(places.back().x - places.front().x, places.back().z - places.front().z);
    EXPECT_GT(moved, 6.0) << walk.printed;
    EXPECT_LT(places.back().distance, 4.0) << walk.printed;
}

// tests/content/dogscavenge: the park scavenge with the dog joined from the
// first task (the folder's own built-in configuration), a dog spawn point,
// one cache point 6 m east of the player's spawn and two on islands out of
// the dog's reach, and the caches' loot of 5 food cans.
class DogScavengeHost : public DogHost {
protected:
    static fs::path ScavengeContent() {
        return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "dogscavenge";
    }
    fs::path Mirror() const {
        const fs::path mirror = folder.Path() / "dogscavenge";
        if (!fs::exists(mirror)) HostTests::MirrorContent(ScavengeContent(), Tests::ShippedContentDir(), mirror);
        return mirror;
    }
    // The run's outcome; its log lines go to `log`.
    Outcome RunScavenge(const std::string& input, double seconds,
                        std::vector<std::string> report = {"dog", "ui shown", "status"}) {
        auto options = Options();
        options.contentDir = Mirror().string();
        const fs::path script(input);
        options.inputFile = (script.is_absolute() ? script : ScavengeContent() / script).string();
        options.frames.reset();
        options.seconds = seconds;
        options.report = std::move(report);
        options.logLevel = Engine::LogLevel::Info;
        testing::internal::CaptureStderr();
        Outcome outcome = Run(options);
        log = testing::internal::GetCapturedStderr();
        return outcome;
    }
    std::string Saved(const std::string& key) const {
        std::ifstream file(fs::path(DataDir()) / "Save" / "CombinedSave.txt");
        const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
        if (save.is_object() && save.contains("_serializedData") && save["_serializedData"].is_array())
            for (const nlohmann::json& pair : save["_serializedData"])
                if (pair.is_object() && pair.value("_k", "") == key && pair.contains("_v") && pair["_v"].is_string())
                    return pair["_v"].get<std::string>();
        return {};
    }
    // Each of `lines` found after the one before it.
    static void ExpectInOrder(const std::string& printed, const std::vector<std::string>& lines) {
        size_t at = 0;
        for (const std::string& line : lines) {
            const size_t found = printed.find(line, at);
            ASSERT_NE(found, std::string::npos) << "missing after the earlier lines: " << line << "\n" << printed;
            at = found + line.size();
        }
    }

    std::string log;
};

TEST_F(DogScavengeHost, TheDogButtonSendsTheDogToDigTheNearCacheAndTheClaimDropsItsFoodCans) {
    const Outcome run = RunScavenge("input.json", 20);
    ASSERT_EQ(run.code, Tundralis::Host::kExitOk) << run.errors;
    ExpectInOrder(run.printed, {"dog: scavenge send DogLootCache at Near\n",
                                "state ScavengeForLootCacheState\n",
                                "state DiggingLootState\n",
                                "dog: scavenge dug DogLootCache at Near\n",
                                "ui shown: DisplayItemsWindow\n",
                                "status: item FoodCans +5 = 5 from 'DogLootCache'\n",
                                "dog: scavenge claimed DogLootCache at Near\n",
                                "dog: scavenge No caches near by!\n"});
    EXPECT_NE(log.find("[info] [DiggingLootState] Digging process ended\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(Saved("WasCompanionScavengeButtonHinted"), "True");
    const std::string cans = Saved("Resource_59");
    ASSERT_FALSE(cans.empty());
    EXPECT_GE(std::stoi(cans), 5);
}

TEST_F(DogScavengeHost, PettingTheWaitingDogOpensItsWindowsAndSavesItsPoints) {
    const Outcome run = RunScavenge("dog-petting.json", 24);
    ASSERT_EQ(run.code, Tundralis::Host::kExitOk) << run.errors;
    ExpectInOrder(run.printed, {"dog: scavenge claimed DogLootCache at Near\n",
                                "state IsWaitingForPetState\n",
                                "ui shown: CompanionFriendshipUpgradeWindow\n",
                                "status: item FoodCans -5 = 0 from 'FriendshipUpgrade'\n",
                                "ui shown: FriendshipIncreaseWindow\n"});
    const nlohmann::json dog = nlohmann::json::parse(Saved("DogCompanion"), nullptr, false);
    ASSERT_TRUE(dog.is_object()) << Saved("DogCompanion");
    EXPECT_GE(dog.value("FriendshipPoints", 0), 5);
}

// One "dog: bite Wolf damage 5.05 health 174.95" line (or "lunge").
struct DogHit {
    std::string kind, target;
    double damage = 0;
};

std::vector<DogHit> HitsIn(const std::string& printed) {
    std::vector<DogHit> hits;
    const std::regex line(R"(dog: (bite|lunge) (\w+) damage (\d+\.\d\d) health \d+\.\d\d\n)");
    for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
        hits.push_back({(*it)[1], (*it)[2], std::stod((*it)[3])});
    return hits;
}

const std::vector<std::string> FightTopics = {"dog", "ui shown", "status", "combat", "spawns"};

// dog-fight.json: the avatar steps into the dog bed's station west of its
// spawn, taps the upgrade (2 Fuel, 2 s) and the claim, which takes the bed to
// level 2 and so unlocks attacks on normal wolves; then it walks west until
// the wolf of the park's den sees it. The wolf chases the avatar, the dog
// fights it, and every hit of the dog deals 5.05 (its base 5, one percent up
// without a friendship upgrade) until the wolf dies.
TEST_F(DogScavengeHost, TheBedsSecondLevelLetsTheDogFightTheWolfAndEachHitDealsItsDamage) {
    const Outcome run = RunScavenge("dog-fight.json", 30, FightTopics);
    ASSERT_EQ(run.code, Tundralis::Host::kExitOk) << run.errors;
    ExpectInOrder(run.printed, {"spawns: Wolf on WolfDen frame ",
                                "ui shown: ProgressableUpgradeGoWindow\n",
                                "status: item Fuel -2 = 33 from 'ProgressableUpgrade'\n",
                                "ui shown: UpgradedPanel\n",
                                "combat: InCombat\n",
                                "state AttackState\n",
                                "spawns: Wolf died\n"});
    const std::vector<DogHit> hits = HitsIn(run.printed);
    ASSERT_GE(hits.size(), 2u) << run.printed;
    for (const DogHit& hit : hits) {
        EXPECT_EQ(hit.target, "Wolf");
        EXPECT_DOUBLE_EQ(hit.damage, 5.05) << hit.kind;
    }
    EXPECT_LT(run.printed.find("dog: bite Wolf"), run.printed.find("spawns: Wolf died")) << run.printed;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_EQ(Saved("ProgressablesProgress"), R"({"_progressables":[{"_id":19,"_currentLevel":2}]})");
    EXPECT_EQ(Saved("UpgradingProgressables"), R"({"_progressables":[]})");
    EXPECT_NE(Saved("DailyStatistics").find("\"_killsCount\":1,"), std::string::npos) << Saved("DailyStatistics");
}

// The same walk without the claim: the bed stays at level 1, which unlocks no
// enemy, so the dog stays beside the avatar in the fight and never bites.
TEST_F(DogScavengeHost, AtTheBedsFirstLevelTheDogNeverHitsTheWolf) {
    std::ifstream in(ScavengeContent() / "dog-fight.json");
    nlohmann::json script = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(script.is_array());
    nlohmann::json unclaimed = nlohmann::json::array();
    for (const nlohmann::json& entry : script)
        if (entry.value("path", "").find("/Panel/Claim") == std::string::npos) unclaimed.push_back(entry);
    ASSERT_EQ(unclaimed.size() + 1, script.size()) << "the script taps the claim once";
    const fs::path input = folder.Path() / "dog-fight-unclaimed.json";
    std::ofstream(input) << unclaimed.dump();
    const Outcome run = RunScavenge(input.string(), 30, FightTopics);
    ASSERT_EQ(run.code, Tundralis::Host::kExitOk) << run.errors;
    ExpectInOrder(run.printed, {"status: item Fuel -2 = 33 from 'ProgressableUpgrade'\n", "combat: InCombat\n"});
    EXPECT_EQ(run.printed.find("ui shown: UpgradedPanel"), std::string::npos) << run.printed;
    EXPECT_TRUE(HitsIn(run.printed).empty()) << run.printed;
    EXPECT_EQ(Saved("ProgressablesProgress"), R"({"_progressables":[]})");
}

// The wolves by the spawn chase the avatar while the dog is out; the bed's
// first level unlocks no wolf, so the dog keeps to the avatar and barks. The
// avatar walks off during the fight and once more after it: both times the dog
// goes along (a bark cut short held it still for good).
TEST_F(DogScavengeHost, InAFightItMayNotJoinTheDogKeepsToTheAvatarAndFollowsItAfterwards) {
    const fs::path input = folder.Path() / "dog-wolves-walk.json";
    std::ofstream(input) << R"([{"time": 10.0, "type": "joystick", "x": 1, "y": 0},
                               {"time": 13.0, "type": "joystick", "x": 0, "y": 0},
                               {"time": 40.0, "type": "joystick", "x": 0, "y": 1},
                               {"time": 42.0, "type": "joystick", "x": 0, "y": 0}])";
    const Outcome run = RunScavenge(input.string(), 50, {"dog", "combat"});
    ASSERT_EQ(run.code, Tundralis::Host::kExitOk) << run.errors;
    ExpectInOrder(run.printed, {"combat: InCombat\n", "state AttackState\n", "combat: NotInCombat\n",
                                "state FollowingCharacterState\n"});
    const std::vector<DogPlace> places = PlacesIn(run.printed);
    ASSERT_GE(places.size(), 45u) << run.printed;
    // Seconds 9 and 20: the avatar walked 12 m during the fight.
    ASSERT_EQ(places[9].state, "AttackState") << run.printed;
    ASSERT_EQ(places[20].state, "AttackState") << run.printed;
    EXPECT_GT(std::hypot(places[20].x - places[9].x, places[20].z - places[9].z), 6.0) << run.printed;
    EXPECT_LT(places[20].distance, 4.0) << run.printed;
    // Seconds 39 to the end: the fight is over and the avatar walked 8 m more.
    ASSERT_EQ(places[39].state, "FollowingCharacterState") << run.printed;
    EXPECT_EQ(places.back().state, "FollowingCharacterState") << run.printed;
    EXPECT_GT(std::hypot(places.back().x - places[39].x, places.back().z - places[39].z), 5.0) << run.printed;
    EXPECT_LT(places.back().distance, 4.0) << run.printed;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
}

// Broken content in the folder ends the run with exit 2 naming the file and the field.
struct BrokenScavenge {
    const char* name;
    const char* file;       // relative to the folder; its link is replaced by the broken copy
    const char* from;       // text replaced
    const char* to;
    const char* named;      // part of the error
};

class DogScavengeBroken : public DogScavengeHost, public ::testing::WithParamInterface<BrokenScavenge> {};

TEST_P(DogScavengeBroken, EndsTheRunWithExitTwo) {
    const BrokenScavenge& broken = GetParam();
    // Folders linked whole become folders of links first: the broken copy must not land in the repository.
    fs::path file = Mirror();
    for (const fs::path& part : fs::path(broken.file).parent_path()) {
        file /= part;
        if (!fs::is_symlink(file)) continue;
        const fs::path linked = fs::canonical(file);
        fs::remove(file);
        fs::create_directory(file);
        for (const fs::directory_entry& entry : fs::directory_iterator(linked))
            fs::create_symlink(fs::canonical(entry.path()), file / entry.path().filename());
    }
    file /= fs::path(broken.file).filename();
    ASSERT_TRUE(fs::is_symlink(file)) << file;
    std::ifstream in(fs::canonical(file));
    std::stringstream text;
    text << in.rdbuf();
    std::string content = text.str();
    const size_t at = content.find(broken.from);
    ASSERT_NE(at, std::string::npos) << broken.from;
    content.replace(at, std::string(broken.from).size(), broken.to);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << content;
    const Outcome run = RunScavenge("input.json", 8);
    EXPECT_EQ(run.code, 2) << run.printed << log;
    EXPECT_NE(run.errors.find(broken.named), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Content, DogScavengeBroken,
    ::testing::Values(
        BrokenScavenge{"UnknownLootItem", "settings/ScavengesSettings.json", "\"FoodCans\"", "\"NoSuchItem\"",
                       "ScavengesSettings.json: field 'fields._scavenges[0]._levelSettings[0]._settingInstances[0]"},
        BrokenScavenge{"WrongSpawnPointClass", "scenes/E2_Scav_Park.json", "Companion.CompanionScavengeSpawnPoint",
                       "Companion.NoSuchSpawnPoint", "E2_Scav_Park.json"},
        BrokenScavenge{"MissingCacheTemplate", "settings/SimpleObjectsPoolSettings.json", "\"DogLootCache\"",
                       "\"NoSuchCache\"", "NoSuchCache"},
        BrokenScavenge{"UnknownUnlockedEnemyClass", "settings/ProgressablesSettings.json",
                       "\"Tundralis.EntitiesSpawnSystem.WolfEnemyNormal\"", "\"Tundralis.EntitiesSpawnSystem.NoSuchWolf\"",
                       "ProgressablesSettings.json: field "
                       "'fields._progressablesSettings[0].fields._abilities[1]._unlocks[0].fields._enemyType'"},
        BrokenScavenge{"UnknownStationProgressable", "scenes/E2_Scav_Park.json", "\"_id\": \"DogBedLevel\"",
                       "\"_id\": \"NoSuchBed\"", "E2_Scav_Park.json: object 'DogBed': field 'components[2]._id'"},
        BrokenScavenge{"MissingWolfTemplate", "scenes/E2_Scav_Park.json", "\"_enemyTemplate\": \"Wolf\"",
                       "\"_enemyTemplate\": \"NoSuchWolf\"", "NoSuchWolf"}),
    [](const ::testing::TestParamInfo<BrokenScavenge>& info) { return std::string(info.param.name); });

}  // namespace DogHostTestsLocal
