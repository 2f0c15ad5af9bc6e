/*
 * Runs the static File and Directory helpers against real files in a temporary folder. Most tests
 * check two things: the result of a call, and that a refused call left the files around it as they
 * were. Failures show up as IOException, except in the Try and Overwrite calls, which answer
 * false. RawBytes reads a file without those helpers where the exact bytes on disk matter.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/io/Directory.h"
#include "platform/io/File.h"
#include "platform/io/IOException.h"
#include "tests/support/TestHost.h"

namespace FileTestsLocal {

namespace fs = std::filesystem;
using Engine::Directory;
using Engine::File;
using Engine::IOException;

// A file that cannot be opened gives a marker text, so the comparison fails with a readable
// message. The path goes to fopen as it is, which needs a platform whose native path characters
// are char.
std::string RawBytes(const fs::path& path) {
    // Read without the BOM handling under test.
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "<missing>";
    char buffer[4096];
    // The loop appends just the bytes each read returned, so zero bytes and a last partly filled
    // buffer come through exactly.
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, count);
    std::fclose(file);
    return text;
}

class FileTest : public ::testing::Test {
protected:
    // The name may hold several parts, such as "a/b/c"; nothing is created here.
    fs::path At(const std::string& name) const { return _folder.Path() / name; }
    // A new fixture object is built for each test, so no test sees the files of another.
    Tests::TempFolder _folder;
};

TEST_F(FileTest, TextIsWrittenAsUtf8WithoutMarkAndReadBackWithItsMarkSkipped) {
    const std::string text = "Snø \xE2\x9D\x84 \"quoted\"\n";
    for (bool durable : {false, true}) {
        SCOPED_TRACE(durable ? "durable" : "plain");
        auto path = At("text.txt");
        if (durable)
            File::WriteAllTextDurable(path, text);
        else
            File::WriteAllText(path, text);
        // The raw read is what proves that no mark was written; ReadAllText in the next check
        // would skip one and hide it.
        EXPECT_EQ(RawBytes(path), text);
        EXPECT_EQ(File::ReadAllText(path), text);
    }

    File::WriteAllText(At("marked.txt"), "\xEF\xBB\xBFvalue\xEF\xBB\xBF");
    EXPECT_EQ(File::ReadAllText(At("marked.txt")), "value\xEF\xBB\xBF") << "only a leading mark is dropped";
}

TEST_F(FileTest, WritingReplacesLongerContentAndFailsInAMissingFolder) {
    // 24 bytes are followed by 5. A write that did not cut the file would leave the tail of the
    // first text behind "short".
    File::WriteAllTextDurable(At("a.txt"), "a much longer first text");
    File::WriteAllTextDurable(At("a.txt"), "short");
    EXPECT_EQ(File::ReadAllText(At("a.txt")), "short");
    EXPECT_EQ(File::ReadAllText(At("a.txt")).size(), 5u);

    // Neither way of writing creates the parent folder; that is left to
    // Directory::CreateDirectory.
    EXPECT_THROW(File::WriteAllText(At("missing/a.txt"), "x"), IOException);
    EXPECT_THROW(File::WriteAllTextDurable(At("missing/a.txt"), "x"), IOException);
}

TEST_F(FileTest, ReadingAMissingFileThrowsNamingThePathOrAnswersFalse) {
    // A plain try block is used because the message is checked as well as the type.
    try {
        File::ReadAllText(At("none.txt"));
        FAIL() << "expected IOException";
    } catch (const IOException& error) {
        EXPECT_NE(std::string(error.what()).find("none.txt"), std::string::npos) << error.what();
    }
    // A value that no read could produce, to show that a failed TryReadAllText does not touch its
    // output.
    std::string text = "unchanged";
    EXPECT_FALSE(File::TryReadAllText(At("none.txt"), text));
    EXPECT_FALSE(File::TryReadAllText(_folder.Path(), text)) << "a folder is not a file";
    EXPECT_EQ(text, "unchanged");
}

TEST_F(FileTest, ExistsTellsFilesFromFolders) {
    // An empty file counts as existing.
    File::WriteAllText(At("f.txt"), "");
    Directory::CreateDirectory(At("d"));
    EXPECT_TRUE(File::Exists(At("f.txt")));
    EXPECT_FALSE(File::Exists(At("d")));
    EXPECT_FALSE(File::Exists(At("none")));
    EXPECT_TRUE(Directory::Exists(At("d")));
    EXPECT_FALSE(Directory::Exists(At("f.txt")));
}

TEST_F(FileTest, CreateDirectoryMakesParentsAcceptsAnExistingFolderAndRefusesAFileInTheWay) {
    Directory::CreateDirectory(At("a/b/c"));
    EXPECT_TRUE(Directory::Exists(At("a/b/c")));
    EXPECT_NO_THROW(Directory::CreateDirectory(At("a/b/c")));

    File::WriteAllText(At("blocker"), "x");
    EXPECT_THROW(Directory::CreateDirectory(At("blocker")), IOException);
    // Here the file stands where a parent folder would be needed, not at the final name.
    EXPECT_THROW(Directory::CreateDirectory(At("blocker/sub")), IOException);
}

TEST_F(FileTest, CopyOverwritesOnlyWhenAsked) {
    File::WriteAllText(At("from"), "new");
    File::WriteAllText(At("to"), "old");
    EXPECT_THROW(File::Copy(At("from"), At("to"), false), IOException);
    // The refused copy must not have emptied or partly replaced the target.
    EXPECT_EQ(File::ReadAllText(At("to")), "old");

    File::Copy(At("from"), At("to"), true);
    EXPECT_EQ(File::ReadAllText(At("to")), "new");
    EXPECT_EQ(File::ReadAllText(At("from")), "new");

    File::Copy(At("from"), At("fresh"), false);
    EXPECT_EQ(File::ReadAllText(At("fresh")), "new");
    EXPECT_THROW(File::Copy(At("none"), At("x"), true), IOException);
    // A missing source is noticed without leaving an empty target behind, even with overwriting
    // allowed.
    EXPECT_FALSE(File::Exists(At("x")));
}

// Written over a file's own bytes: a longer old text is cut to the new one,
// a shorter one grows; a file another name shares, a link, a folder or no
// file is refused and keeps its bytes.
TEST_F(FileTest, OverwriteWritesOverALoneFileAndRefusesOneThatIsShared) {
    // The pieces are written one after another with nothing between them, giving the 8 bytes
    // "new-save". The 21 bytes of the longer old text must shrink to that and the 3 bytes of "old"
    // must grow.
    const std::string_view pieces[] = {"new", "-", "save"};
    struct Case {
        const char* name;
        // Prepares the file under test. The lambdas capture nothing, so they convert to this plain
        // function pointer.
        void (*before)(const fs::path& file, const fs::path& other);
        bool written;
    } cases[] = {
        {"a longer old text", [](const fs::path& file, const fs::path&) { File::WriteAllText(file, "older-and-longer-save"); }, true},
        {"a shorter old text", [](const fs::path& file, const fs::path&) { File::WriteAllText(file, "old"); }, true},
        {"a second name of another file", [](const fs::path& file, const fs::path& other) { fs::create_hard_link(other, file); }, false},
        {"a link to another file", [](const fs::path& file, const fs::path& other) { fs::create_symlink(other, file); }, false},
        {"no file", [](const fs::path&, const fs::path&) {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder per case keeps a link made by one case out of the next.
        Tests::TempFolder folder;
        const fs::path file = folder.Path() / "save.tmp", other = folder.Path() / "other";
        // Must exist before the case is prepared, because a hard link can only be made to an
        // existing file.
        File::WriteAllText(other, "other");
        c.before(file, other);
        EXPECT_EQ(File::OverwriteAllPiecesDurable(file, pieces), c.written);
        if (c.written) {
            EXPECT_EQ(RawBytes(file), "new-save");
        }
        // Checked in every case: through a hard link or a symbolic link, writing over the file
        // would have changed these bytes.
        EXPECT_EQ(RawBytes(other), "other");
    }
    Directory::CreateDirectory(At("folder"));
    EXPECT_FALSE(File::OverwriteAllPiecesDurable(At("folder"), pieces));
    EXPECT_TRUE(Directory::Exists(At("folder")));
}

// The kept name holds the old bytes once a new file is renamed over the
// original; an old kept file, or a link in its place, is replaced, and
// whatever the link named is left alone.
TEST_F(FileTest, PreserveKeepsTheBytesAcrossAReplaceAndReplacesWhatWasAtItsName) {
    struct Case {
        const char* name;
        // Puts something, or nothing, at the kept name before Preserve is called.
        void (*before)(const fs::path& kept, const fs::path& other);
    } cases[] = {
        {"nothing at the kept name", [](const fs::path&, const fs::path&) {}},
        {"an older kept file", [](const fs::path& kept, const fs::path&) { File::WriteAllText(kept, "older"); }},
        {"a link to another file", [](const fs::path& kept, const fs::path& other) { fs::create_symlink(other, kept); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tests::TempFolder folder;
        const fs::path main = folder.Path() / "save", kept = folder.Path() / "save.bak",
                       other = folder.Path() / "other", fresh = folder.Path() / "save.tmp";
        File::WriteAllText(main, "old-save");
        File::WriteAllText(other, "other");
        c.before(kept, other);
        // Has to come before the move, which takes the name "save" away from the old bytes.
        File::Preserve(main, kept);
        EXPECT_EQ(File::ReadAllText(kept), "old-save");
        File::WriteAllText(fresh, "new-save");
        File::Move(fresh, main, true);
        EXPECT_EQ(File::ReadAllText(main), "new-save");
        EXPECT_EQ(File::ReadAllText(kept), "old-save");
        // A symbolic link to "save" would follow the name and read the new text; the kept file has
        // to hold the old bytes itself.
        EXPECT_FALSE(fs::is_symlink(kept));
        EXPECT_EQ(File::ReadAllText(other), "other");
    }
    // Nothing to keep, or a folder at the kept name: refused, nothing changed.
    EXPECT_THROW(File::Preserve(At("none"), At("none.bak")), IOException);
    // The refusal leaves no empty file at the kept name.
    EXPECT_FALSE(File::Exists(At("none.bak")));
    File::WriteAllText(At("f"), "x");
    Directory::CreateDirectory(At("f.bak"));
    EXPECT_THROW(File::Preserve(At("f"), At("f.bak")), IOException);
    EXPECT_TRUE(Directory::Exists(At("f.bak")));
    EXPECT_EQ(File::ReadAllText(At("f")), "x");
}

TEST_F(FileTest, DeleteIgnoresAMissingFileButRefusesAFolder) {
    File::WriteAllText(At("f"), "x");
    File::Delete(At("f"));
    EXPECT_FALSE(File::Exists(At("f")));
    // Deleting twice is allowed, so callers need no Exists check first.
    EXPECT_NO_THROW(File::Delete(At("f")));

    Directory::CreateDirectory(At("d"));
    // The folder is empty, so it is refused for being a folder and not for its content.
    EXPECT_THROW(File::Delete(At("d")), IOException);
    EXPECT_TRUE(Directory::Exists(At("d")));
}

TEST_F(FileTest, MoveReplacesOnlyWhenAskedAndNeverOntoAFolder) {
    File::WriteAllText(At("from"), "new");
    File::WriteAllText(At("to"), "old");
    // Without the third argument an existing target is refused, and both files keep their text.
    EXPECT_THROW(File::Move(At("from"), At("to")), IOException);
    EXPECT_EQ(File::ReadAllText(At("from")), "new");
    EXPECT_EQ(File::ReadAllText(At("to")), "old");

    File::Move(At("from"), At("to"), true);
    EXPECT_FALSE(File::Exists(At("from")));
    EXPECT_EQ(File::ReadAllText(At("to")), "new");

    File::Move(At("to"), At("moved"));
    EXPECT_EQ(File::ReadAllText(At("moved")), "new");

    Directory::CreateDirectory(At("folder"));
    // Allowing replacement covers files only; the source also stays in place after the refusal.
    EXPECT_THROW(File::Move(At("moved"), At("folder"), true), IOException);
    EXPECT_TRUE(File::Exists(At("moved")));
    EXPECT_THROW(File::Move(At("none"), At("x"), true), IOException);
}

}  // namespace FileTestsLocal
