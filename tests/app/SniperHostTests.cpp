// Sniper mode and the shooting range under the host: tests/content/sniper
// starts its story at a developer scene with a shooting range ahead of the
// avatar (a scope, two free-practice dummies, one row of daily-challenge
// slots along the scope's line) and a sniper rifle among the starting items.
// Its inputs walk in, tap go, shoot both practice dummies (a drag turns the
// scope onto the second), start the daily challenge and shoot at the rising
// dummies; then they claim and leave, leave during the countdown, or quit on
// the rewards window.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/app/SavedKeys.h"
#include "tests/support/ShippedContent.h"

namespace SniperHostTestsLocal {

namespace fs = std::filesystem;

constexpr std::int64_t Clock = 1800000000;
constexpr std::int64_t Day = 24 * 60 * 60;

// The first daily reset (02:00 UTC) after `at` (Unix seconds).
constexpr std::int64_t NextReset(std::int64_t at) { return (at - 7200) / Day * Day + Day + 7200; }
static_assert(NextReset(Clock) == Clock + 18 * 3600);

class SniperHost : public HostTests::HostRunFixture {
protected:
    static fs::path SniperContent() { return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "sniper"; }

    // The folder as a run uses it; `replaced` files (relative paths) are written over their links.
    fs::path Mirror(const std::vector<std::pair<std::string, std::string>>& replaced = {}) const {
        const fs::path mirror = folder.Path() / "sniper";
        HostTests::MirrorContent(SniperContent(), Tests::ShippedContentDir(), mirror);
        for (const auto& [relative, text] : replaced) {
            MakeOwnFolders(mirror, fs::path(relative).parent_path());
            fs::remove(mirror / relative);
            std::ofstream(mirror / relative, std::ios::binary) << text;
        }
        return mirror;
    }

    // Each linked folder on the way to `relative` becomes a folder of links to its entries, so one file
    // in it can be written over without touching the shared content.
    static void MakeOwnFolders(const fs::path& mirror, const fs::path& relative) {
        fs::path at = mirror;
        for (const fs::path& part : relative) {
            at /= part;
            if (!fs::is_symlink(at)) continue;
            const fs::path target = fs::canonical(at);
            fs::remove(at);
            fs::create_directory(at);
            for (const fs::directory_entry& entry : fs::directory_iterator(target))
                fs::create_symlink(entry.path(), at / entry.path().filename());
        }
    }

    Outcome RunScript(const std::string& script, int seconds) {
        auto options = Options();
        // A later run of the same test plays on the same folders.
        const fs::path mirror = folder.Path() / "sniper";
        options.contentDir = (fs::exists(mirror) ? mirror : Mirror()).string();
        if (!script.empty()) options.inputFile = (SniperContent() / script).string();
        options.frames.reset();
        options.seconds = seconds;
        options.clock = _clock;
        options.report = {"sniper mode", "sniper shot", "mini-game", "status", "ui shown"};
        options.logLevel = Engine::LogLevel::Error;
        testing::internal::CaptureStderr();
        Outcome outcome = Run(options);
        logged = testing::internal::GetCapturedStderr();
        return outcome;
    }

    std::string Saved(const std::string& key) const { return HostTests::SavedValue(DataDir(), key); }

    // Every score the mini-game printed, in order.
    static std::vector<int> Scores(const std::string& printed) {
        std::vector<int> scores;
        const std::regex pattern(R"(mini-game: score (\d+)\n)");
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), pattern); it != std::sregex_iterator(); ++it)
            scores.push_back(std::stoi((*it)[1]));
        return scores;
    }

    std::int64_t _clock = Clock;
    std::string logged;
};

TEST_F(SniperHost, TheChallengeScoresPaysItsRewardsAndUsesTheDay) {
    const Outcome outcome = RunScript("input.json", 38);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const size_t on = printed.find("sniper mode: on ShootingRange\n");
    const size_t ahead = printed.find("sniper shot: PracticeAhead/Body damage=30 crit=false\n");
    const size_t right = printed.find("sniper shot: PracticeRight/Body damage=30 crit=false\n");
    const size_t daily = printed.find("mini-game: mode DailyChallenge\n");
    const size_t risen = printed.find("sniper shot: EnemyDummy/Body damage=30 crit=false\n");
    // The kneeling variant's head is at the scope's height; a dummy's head is never a critical hit.
    const size_t head = printed.find("sniper shot: KneelingDummy/Head damage=30 crit=false\n");
    const size_t rewards = printed.find("ui shown: SniperMiniGameRewardsWindow\n");
    const size_t paid = printed.find("from 'SniperMiniGameReward'\n");
    const size_t practice = printed.find("mini-game: mode FreePractice\n");
    const size_t off = printed.find("sniper mode: off\n");
    for (size_t at : {on, ahead, right, daily, risen, head, rewards, paid, practice, off})
        ASSERT_NE(at, std::string::npos) << printed;
    EXPECT_LT(on, ahead);
    EXPECT_LT(ahead, right);
    EXPECT_LT(right, daily);
    EXPECT_LT(daily, risen);
    EXPECT_LT(risen, rewards);
    EXPECT_LT(head, rewards);
    EXPECT_LT(rewards, paid);
    EXPECT_LT(paid, practice);
    EXPECT_LT(practice, off);

    // The score the rewards window shows is the last one before it.
    const std::vector<int> scores = Scores(printed.substr(0, rewards));
    ASSERT_FALSE(scores.empty()) << printed;
    EXPECT_GT(scores.back(), 0) << printed;
    EXPECT_NE(printed.find("status: item Gems +"), std::string::npos) << printed;
    // Both windows black out the camera switch with a panel each; each hides its own.
    EXPECT_EQ(logged.find("not under control of the pool"), std::string::npos) << logged;

    EXPECT_EQ(Saved("SniperMiniGameDailyUsed"), "1");
    EXPECT_EQ(Saved("SniperMiniGameResetTime"), std::to_string(NextReset(Clock)));

    // A day later, with no input: the daily counters reset and the save says so.
    _clock = Clock + Day;
    const Outcome later = RunScript("", 3);
    ASSERT_EQ(later.code, Tundralis::Host::kExitOk) << later.errors;
    EXPECT_EQ(Saved("SniperMiniGameDailyUsed"), "0");
    EXPECT_EQ(Saved("SniperMiniGameResetTime"), std::to_string(NextReset(Clock + Day)));
}

TEST_F(SniperHost, LeavingDuringTheCountdownShowsNoRewards) {
    const Outcome outcome = RunScript("leave-countdown.json", 15);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const size_t daily = printed.find("mini-game: mode DailyChallenge\n");
    const size_t off = printed.find("sniper mode: off\n");
    ASSERT_NE(daily, std::string::npos) << printed;
    ASSERT_NE(off, std::string::npos) << printed;
    EXPECT_LT(daily, off);
    // The countdown never ended: no dummy rose, nothing scored, no rewards window.
    EXPECT_EQ(printed.find("sniper shot:", daily), std::string::npos) << printed;
    const std::vector<int> scores = Scores(printed);
    EXPECT_TRUE(std::all_of(scores.begin(), scores.end(), [](int score) { return score == 0; })) << printed;
    EXPECT_EQ(printed.find("ui shown: SniperMiniGameRewardsWindow"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("'SniperMiniGameReward'"), std::string::npos) << printed;
    // Today's free run was taken when it was started.
    EXPECT_EQ(Saved("SniperMiniGameDailyUsed"), "1");
}

TEST_F(SniperHost, QuittingOnTheRewardsWindowStillPaysTheRewards) {
    const Outcome outcome = RunScript("quit-on-rewards.json", 36);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;

    const size_t rewards = printed.find("ui shown: SniperMiniGameRewardsWindow\n");
    ASSERT_NE(rewards, std::string::npos) << printed;
    std::smatch gems;
    const std::string after = printed.substr(rewards);
    const std::regex paid(R"(status: item Gems \+(\d+) = (\d+) from 'SniperMiniGameReward')");
    ASSERT_TRUE(std::regex_search(after, gems, paid))
        << printed;
    // Granted before the quit's save: the save holds them.
    EXPECT_EQ(Saved("Resource_701"), gems[2].str());
    EXPECT_EQ(printed.find("mini-game: mode FreePractice"), std::string::npos) << "never claimed:\n" << printed;
}

// Broken content of the folder ends the run with exit 2 naming the file and the field.
TEST_F(SniperHost, BrokenRangeContentEndsTheRunNamingFileAndField) {
    struct Case {
        const char* what;
        std::string file;
        std::string from;
        std::string to;
        // What the message names: a file and a field; a template that is missing is named itself.
        std::vector<std::string> named;
    };
    const std::vector<Case> cases = {
        {"a missing template", "scenes/DevTesting.json", "\"ShootingRange/Range\"", "\"ShootingRange/Missing\"",
         {"templates/ShootingRange/Missing.json", "cannot open"}},
        {"a wrong class name", "templates/ShootingRange/Range.json", "Tundralis.Gameplay.SniperCamera",
         "Tundralis.Gameplay.SniperCamra", {"Range.json", "$type", "Tundralis.Gameplay.SniperCamra"}},
        {"an unknown pool kind", "scenes/DevTesting.json", "\"ShootingRangeDummySurvivor\"", "\"ShootingRangeDummySurvivr\"",
         {"DevTesting.json", "_type"}},
        {"an unknown dummy type", "settings/SniperMiniGameSettings.json", "\"_survivorDummyTypes\": [\"SurvivorStaticDummy\"]",
         "\"_survivorDummyTypes\": [\"SurvivorDummy\"]", {"SniperMiniGameSettings.json", "_survivorDummyTypes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ifstream in(SniperContent() / c.file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.file;
        text.replace(at, c.from.size(), c.to);
        fs::remove_all(folder.Path() / "sniper");
        fs::remove_all(DataDir());
        auto options = Options();
        options.contentDir = Mirror({{c.file, text}}).string();
        options.frames = 200;
        const Outcome outcome = Run(options);
        EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions) << outcome.printed;
        for (const std::string& named : c.named) EXPECT_NE(outcome.errors.find(named), std::string::npos) << outcome.errors;
    }
}

}  // namespace SniperHostTestsLocal
