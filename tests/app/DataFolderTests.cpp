#include <filesystem>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "app/DataFolderLock.h"
#include "tests/app/HostRunFixture.h"

namespace {

namespace fs = std::filesystem;
using Tundralis::Host::kExitBadContentOrOptions;
using Tundralis::Host::kExitOk;

struct FolderShape {
    std::string name;
    // Makes the shape under `root`; answers the data folder to run on.
    std::function<fs::path(const fs::path& root)> make;
    int code;
    std::string message;  // what the error text says besides the folder
    bool needsNonRoot = false;
};

void PrintTo(const FolderShape& shape, std::ostream* out) { *out << shape.name; }

class DataFolderShapes : public HostTests::HostRunFixture, public ::testing::WithParamInterface<FolderShape> {};

TEST_P(DataFolderShapes, RunsOrEndsWithExitTwoNamingTheFolder) {
    const FolderShape& shape = GetParam();
    if (shape.needsNonRoot && ::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    WriteGame("");
    auto options = Options();
    const fs::path dataDir = shape.make(folder.Path());
    options.dataDir = dataDir.string();
    const Outcome outcome = Run(options);
    if (shape.needsNonRoot) fs::permissions(dataDir, fs::perms::owner_all);
    EXPECT_EQ(outcome.code, shape.code) << outcome.errors;
    if (shape.code == kExitOk) {
        EXPECT_TRUE(fs::is_directory(dataDir));
        return;
    }
    EXPECT_NE(outcome.errors.find("data folder '" + dataDir.string() + "'"), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find(shape.message), std::string::npos) << outcome.errors;
}

void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

INSTANTIATE_TEST_SUITE_P(
    Shapes, DataFolderShapes,
    ::testing::Values(
        FolderShape{"MissingIsCreated", [](const fs::path& root) { return root / "new" / "data"; }, kExitOk, ""},
        FolderShape{"IsAFile",
                    [](const fs::path& root) {
                        Touch(root / "plain");
                        return root / "plain";
                    },
                    kExitBadContentOrOptions, "not a folder"},
        FolderShape{"UnderAFile",
                    [](const fs::path& root) {
                        Touch(root / "plain");
                        return root / "plain" / "data";
                    },
                    kExitBadContentOrOptions, "cannot be created"},
        FolderShape{"ReadOnlyAndEmpty",
                    [](const fs::path& root) {
                        fs::create_directories(root / "locked");
                        fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
                        return root / "locked";
                    },
                    kExitBadContentOrOptions, "not writable", true}),
    [](const ::testing::TestParamInfo<FolderShape>& info) { return info.param.name; });

class DataFolderLocking : public HostTests::HostRunFixture {};

TEST_F(DataFolderLocking, ASecondRunOnTheFolderExitsTwoNamingIt) {
    WriteGame("");
    fs::create_directories(DataDir());
    // What another host process holds while it runs.
    const int other = ::open((fs::path(DataDir()) / Tundralis::Host::DataFolderLock::kFileName).c_str(),
                             O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    const Outcome refused = Run(Options());
    EXPECT_EQ(refused.code, kExitBadContentOrOptions);
    EXPECT_NE(refused.errors.find("data folder '" + DataDir() + "' is in use"), std::string::npos) << refused.errors;
    EXPECT_FALSE(fs::exists(fs::path(DataDir()) / "playerprefs.json")) << "the refused run wrote into the folder";

    ::close(other);
    const Outcome after = Run(Options());
    EXPECT_EQ(after.code, kExitOk) << after.errors;
}

TEST_F(DataFolderLocking, TheLockIsHeldForTheRunAndReleasedAfter) {
    Tundralis::Host::DataFolderLock first;
    Tundralis::Host::DataFolderLock second;
    std::string error;
    ASSERT_TRUE(first.Acquire(DataDir(), error)) << error;
    EXPECT_FALSE(second.Acquire(DataDir(), error));
    first.Release();
    EXPECT_TRUE(second.Acquire(DataDir(), error)) << error;
}

}  // namespace
