// The shipped E1's music and switches under the host: the mixer's volumes
// from the saved switches, the story's music, and the music switch kept off
// across runs.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace MusicHostTestsLocal {

// Judges the music by two things a run leaves behind: the report lines it prints and the combined
// save in its data folder. ShippedOptions sets up a run, and the tests search the printed text or
// rewrite the save between two runs over the same data folder.
class MusicHost : public HostTests::HostRunFixture {
protected:
    Tundralis::Host::HostOptions ShippedOptions() const {
        auto options = Options();
        options.contentDir = Tests::ShippedContentDir().string();
        // The frame count is emptied so that the length of the run is given in seconds alone; a
        // test that needs the story itself raises seconds past the intro.
        options.frames.reset();
        options.seconds = 8;
        options.report = {"music", "sound volume", "music volume"};
        return options;
    }
    std::string SaveFile() const { return DataDir() + "/Save/CombinedSave.txt"; }
    std::string ReadSave() const {
        std::ifstream in(SaveFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Each match overwrites the one before, so the last line wins; the result is empty when
    // nothing matched. The pattern stops at the line break and does not match the "music volume: "
    // lines.
    static std::string LastMusicLine(const std::string& printed) {
        std::string last;
        const std::regex line("music: [^\n]*");
        for (auto it = std::sregex_iterator(printed.begin(), printed.end(), line); it != std::sregex_iterator(); ++it)
            last = it->str();
        return last;
    }
};

TEST_F(MusicHost, AFreshGameIsHeardAtFullVolumeStartsCalmAndTheFightByTheSpawnTurnsItToCombat) {
    auto options = ShippedOptions();
    options.seconds = Tests::IntroSeconds + 8;
    const Outcome outcome = Run(options);
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("sound volume: 1\n"), std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("music volume: 1\n"), std::string::npos) << outcome.printed;
    // The story opens calm; the wolves by the spawn start the fight's sub-state, and the story's
    // switch to work, asked for while that crossfade runs, is dropped.
    const std::size_t calm = outcome.printed.find("music: E1_Theme Calm\n");
    ASSERT_NE(calm, std::string::npos) << outcome.printed;
    // The search from calm + 1 skips the calm line itself, so the very next music line has to be
    // the combat one; any other line between them would be found earlier and break the equality.
    // With no later music line both sides are npos, and the check of the last line decides.
    EXPECT_EQ(outcome.printed.find("music: ", calm + 1), outcome.printed.find("music: E1_Theme Combat\n", calm))
        << outcome.printed;
    EXPECT_EQ(LastMusicLine(outcome.printed), "music: E1_Theme Combat") << outcome.printed;
    EXPECT_NE(ReadSave().find(R"({"_k":"IsMusicEnabled","_v":"True"})"), std::string::npos);
}

TEST_F(MusicHost, MusicSwitchedOffInTheSaveStaysOffAndIsSavedAgain) {
    // This run is only here to write a save with the switch on, which is then edited by hand.
    ASSERT_EQ(Run(ShippedOptions()).code, Tundralis::Host::kExitOk);
    std::string save = ReadSave();
    const std::string on = R"({"_k":"IsMusicEnabled","_v":"True"})";
    const std::size_t at = save.find(on);
    ASSERT_NE(at, std::string::npos) << save;
    save.replace(at, on.size(), R"({"_k":"IsMusicEnabled","_v":"False"})");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the second run reads it.
    std::ofstream(SaveFile(), std::ios::binary | std::ios::trunc) << save;

    const Outcome outcome = Run(ShippedOptions());
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("music volume: 0\n"), std::string::npos) << outcome.printed;
    // Looks through the whole output, so music that starts at full volume and is silenced a moment
    // later fails too.
    EXPECT_EQ(outcome.printed.find("music volume: 1\n"), std::string::npos) << outcome.printed;
    EXPECT_NE(outcome.printed.find("sound volume: 1\n"), std::string::npos) << outcome.printed;
    EXPECT_NE(ReadSave().find(R"({"_k":"IsMusicEnabled","_v":"False"})"), std::string::npos);
}

}  // namespace MusicHostTestsLocal
