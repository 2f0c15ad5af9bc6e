// The scene's navigation mesh ships baked: the file is what the game builds
// at the scene-start scan, a fresh run takes it without building, and a
// missing or damaged file is built instead, with a warning, to the same path.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/SceneNavmeshBake.h"
#include "platform/core/Log.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace SceneNavmeshBakeTestsLocal {

// Relative to the content root. The same text locates the shipped file, places the substitute in a
// test's content folder and appears in the expected warning, so a changed path has to fit all
// three.
const std::string BakedFile = "data/Navmesh/E1_TheBeginning.bytes";

// Reads the file whole; one that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SceneNavmesh : public HostTests::HostRunFixture {
protected:
    // The shipped content with E1's baked file as given (none when empty).
    std::filesystem::path ContentWithBakedFile(const std::string* bytes) {
        namespace fs = std::filesystem;
        // Builds a content folder where data and data/Navmesh are real directories and the rest
        // are links. The baked file can then be left out or replaced without writing through a
        // link into the shipped content.
        const fs::path shipped = Tests::ShippedContentDir();
        const fs::path content = folder.Path() / "content";
        fs::create_directories(content / "data" / "Navmesh");
        // The data folder is skipped because it already exists here as a real directory. The
        // canonical path makes each link's target absolute, so it resolves from the temporary
        // folder.
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "data") fs::create_symlink(fs::canonical(entry.path()), content / entry.path().filename());
        // Under data only the entries linked here are present; anything else a run comes to need
        // from there has to be added.
        fs::create_symlink(fs::canonical(shipped / "data" / "Snow"), content / "data" / "Snow");
        fs::create_symlink(fs::canonical(shipped / "data" / "Navmesh" / "E1_RoadChunk.bytes"),
                           content / "data" / "Navmesh" / "E1_RoadChunk.bytes");
        // A null pointer leaves the file out, while a pointer to an empty string would write an
        // empty file.
        if (bytes != nullptr) std::ofstream(content / BakedFile, std::ios::binary) << *bytes;
        return content;
    }

    Outcome RunE1(const std::filesystem::path& content) {
        auto options = Options();
        options.contentDir = content.string();
        options.frames.reset();
        options.seconds = Tests::IntroSeconds + 2;
        options.report = {"navmesh path"};
        return Run(options);
    }

    // The navigation service's lines of the run.
    std::vector<std::string> ServiceLines() const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        for (const Engine::LogEntry& entry : log.Entries())
            if (entry.message.rfind("[NavigationService]", 0) == 0) lines.push_back(entry.message);
        return lines;
    }

    // Shared by all runs of one test, so a test with several runs clears it before each.
    Engine::LogCapture log;
};

TEST_F(SceneNavmesh, TheShippedBakedFileIsWhatTheGameBuildsAtE1sScan) {
    std::string error;
    const auto baked =
        Tundralis::Host::BakeSceneNavmesh(Tests::ShippedContentDir(), "E1_TheBeginning", folder.Path() / "bake", error);
    ASSERT_TRUE(baked.has_value()) << error;
    // Compared inside EXPECT_TRUE so that a failure prints the command to bake again and not the
    // bytes of the two meshes.
    EXPECT_TRUE(*baked == ReadBytes(Tests::ShippedContentDir() / BakedFile))
        << "bake it again: navmesh_bake --scene content E1_TheBeginning content/" << BakedFile;
}

TEST_F(SceneNavmesh, AFreshE1RunTakesTheBakedFileWithoutBuildingOrALogLine) {
    const Outcome outcome = RunE1(Tests::ShippedContentDir());
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    EXPECT_NE(outcome.printed.find("navmesh path: 4 corners, length 43.59\n"), std::string::npos) << outcome.printed;
    // The streamed message is evaluated only on failure, when there is at least one line, so
    // front() is not called on an empty vector.
    EXPECT_TRUE(ServiceLines().empty()) << ServiceLines().front();
}

TEST_F(SceneNavmesh, AMissingOrDamagedBakedFileIsBuiltWithAWarningToTheSamePath) {
    const std::vector<std::uint8_t> shipped = ReadBytes(Tests::ShippedContentDir() / BakedFile);
    // Keeps the first half, rounded down: 1001 bytes would leave 500.
    const std::string cut(shipped.begin(), shipped.begin() + static_cast<std::ptrdiff_t>(shipped.size() / 2));
    std::string otherVersion(shipped.begin(), shipped.end());
    // Only this byte differs and the length stays whole, so the refusal comes from the version and
    // not from missing data.
    otherVersion[4] = 9;
    struct Case {
        const char* name;
        const std::string* bytes;
        std::string reason;
    };
    const Case cases[] = {{"missing", nullptr, "is missing"},
                          {"cut", &cut, "does not fit: the data ends early"},
                          {"other version", &otherVersion, "does not fit: it holds no baked mesh of this version"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Creating a link fails where the name already exists, so the last case's folder has to go
        // first. remove_all deletes the links themselves and does not follow them into the shipped
        // content.
        std::filesystem::remove_all(folder.Path() / "content");
        // Without this the second and third cases would start from the save of the case before.
        std::filesystem::remove_all(DataDir());
        log.Clear();
        const Outcome outcome = RunE1(ContentWithBakedFile(each.bytes));
        ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
        // The same corners and length as with the baked file, so the mesh built in its place gives
        // the same path.
        EXPECT_NE(outcome.printed.find("navmesh path: 4 corners, length 43.59\n"), std::string::npos) << outcome.printed;
        const std::vector<std::string> lines = ServiceLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], "[NavigationService] The baked navigation mesh '" + BakedFile + "' " + each.reason +
                                "; the whole mesh is built.");
    }
}

}  // namespace SceneNavmeshBakeTestsLocal
