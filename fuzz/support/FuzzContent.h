#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace Fuzz {

// The shipped content folder: $TUNDRALIS_CONTENT, else the source tree's.
const std::filesystem::path& ShippedContent();

// A content folder of this process's own that sees every shipped document
// through links, one per file, so that an input can stand in for any of
// them. Every type the host knows is registered on first use.
const std::filesystem::path& ContentRoot();

// Puts the input's bytes in place of (or beside) a shipped document; the
// shipped one comes back at the next WriteInputContent or TakeBack.
void WriteContentFile(const std::filesystem::path& relative, std::string_view bytes);
void TakeBack();

// The content targets' input: a scene document and, after NUL bytes, up to
// three templates it may use as "Fuzz0", "Fuzz1", ... The scene becomes
// scenes/Fuzz.json, the templates templates/Fuzz<n>.json.
void WriteInputContent(std::string_view input);

}  // namespace Fuzz
