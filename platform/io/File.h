#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file helpers for the persistent data folder. Text is UTF-8 without a
// byte-order mark; a leading mark is skipped when reading.
//
// Errors: the queries (Exists, TryReadAllText) answer false; every other
// operation throws IOException (a std::runtime_error) naming the path and the
// system's reason, and leaves no half-done step behind that it could undo.
class File {
public:
    // A regular file (or a link to one); folders answer false.
    static bool Exists(const std::filesystem::path& path);

    static std::string ReadAllText(const std::filesystem::path& path);
    static bool TryReadAllText(const std::filesystem::path& path, std::string& text);

    // Creates or truncates the file and writes the text.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // The same, and the data is on the disk (fsync) before it returns, so a
    // later rename of the file cannot publish an empty or partial one.
    static void WriteAllTextDurable(const std::filesystem::path& path, std::string_view text);
    // The pieces one after another as the file's text, durable as above.
    static void WriteAllPiecesDurable(const std::filesystem::path& path, std::span<const std::string_view> pieces);

    // The same written over the bytes of the file at the path, its length
    // then cut to theirs: the disk keeps the file's blocks and the memory its
    // cached pages, where a new file would be given fresh ones. Answers false,
    // writing nothing, when there is no regular file at the path or another
    // name shares it (its bytes would change under that name too).
    static bool OverwriteAllPiecesDurable(const std::filesystem::path& path, std::span<const std::string_view> pieces);

    // Throws when `to` exists and overwrite is false.
    static void Copy(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite);

    // `to` holds the bytes `from` holds now (an existing `to` is replaced,
    // never followed): for a file that is only ever replaced by a rename,
    // never written in place. Where the disk allows, `to` becomes a second
    // name of the same file, so no byte is copied and the name keeps these
    // bytes when a new file is renamed over `from`; elsewhere it is a copy.
    static void Preserve(const std::filesystem::path& from, const std::filesystem::path& to);

    // No file at the path is not an error; a folder at the path is.
    static void Delete(const std::filesystem::path& path);

    // Renames the file. With overwrite an existing `to` is replaced in one
    // step (readers see the old or the new file, never none); without it an
    // existing `to` throws. The folder entry is flushed to the disk after.
    static void Move(const std::filesystem::path& from, const std::filesystem::path& to, bool overwrite = false);
};

}  // namespace Engine
