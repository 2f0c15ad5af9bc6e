#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace LocalizationLayer {

// The translation lookup. Nothing fills the table, so every lookup returns
// its key. The table lives for the whole run; Preload empties it.
class Localization {
public:
    static std::unordered_map<std::string, std::string>& Translations();
    static void Preload();
    // The translation of key when the table has one (exact, case-sensitive), else key.
    static std::string Get(std::string_view key);
};

}  // namespace LocalizationLayer
