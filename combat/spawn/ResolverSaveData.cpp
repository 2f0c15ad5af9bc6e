/*
 * Turns the map of used points into save text and back. Writing appends one "guid:True|" or
 * "guid:False|" per entry; reading cuts at the bars, checks both halves of each piece and rewrites
 * the GUID in canonical form, so the keys compare equal to those of the spawn points.
 */
#include "combat/spawn/ResolverSaveData.h"

#include <string_view>

#include "framework/Guid.h"

namespace Tundralis::EntitiesSpawnSystem {

namespace {

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        char w = word[i];
        if (w >= 'A' && w <= 'Z') w = static_cast<char>(w - 'A' + 'a');
        if (c != w) return false;
    }
    return true;
}

// Boolean text as the save writes it, in any case, blanks around allowed.
bool TryParseBool(std::string_view text, bool& value) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    if (EqualsIgnoringCase(text, "true")) value = true;
    else if (EqualsIgnoringCase(text, "false")) value = false;
    else return false;
    return true;
}

}  // namespace

std::string ResolverSaveData::ToSaveText() const {
    std::string text;
    // 43 is the longest entry: 36 characters of hyphenated GUID plus the seven of ":False|".
    text.reserve(Released.size() * 43);
    AppendSaveText(text);
    return text;
}

void ResolverSaveData::AppendSaveText(std::string& out) const {
    for (const auto& entry : Released) {
        out += entry.first;
        out += entry.second ? ":True|" : ":False|";
    }
}

ResolverSaveData ResolverSaveData::FromSaveText(const std::string& text, int& badPieces) {
    ResolverSaveData data;
    badPieces = 0;
    std::string_view rest(text);
    while (!rest.empty()) {
        const std::size_t bar = rest.find('|');
        // Without a bar, substr takes all that is left, so a last piece that lacks its closing bar
        // is still read.
        const std::string_view piece = rest.substr(0, bar);
        rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        if (piece.empty()) continue;
        const std::size_t colon = piece.find(':');
        Brask::Guid guid;
        bool released = false;
        if (colon == std::string_view::npos || !Brask::Guid::TryParse(piece.substr(0, colon), guid) ||
            !TryParseBool(piece.substr(colon + 1), released)) {
            ++badPieces;
            continue;
        }
        // When a GUID occurs twice, even in different spellings, both give one key and the later
        // value wins.
        data.Released.insert_or_assign(guid.ToString(), released);
    }
    return data;
}

}  // namespace Tundralis::EntitiesSpawnSystem
