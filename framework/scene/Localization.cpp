/*
 * Looks texts up in one table shared by all callers, created on the first call to Translations().
 */
#include "framework/scene/Localization.h"

namespace LocalizationLayer {

std::unordered_map<std::string, std::string>& Localization::Translations() {
    static std::unordered_map<std::string, std::string> translations;
    return translations;
}

void Localization::Preload() { Translations().clear(); }

// Returns a copy, so the result stays valid after Preload clears the table.
std::string Localization::Get(std::string_view key) {
    const auto& translations = Translations();
    auto found = translations.find(std::string(key));
    return found == translations.end() ? std::string(key) : found->second;
}

}  // namespace LocalizationLayer
