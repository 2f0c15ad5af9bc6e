/*
 * Chooses the display language and looks up SDK texts by key. Setup settles the language from the
 * device and rebuilds the table from the configuration rows; GetLocalizedText then reads that
 * table, fills in the placeholders and records whether the key was found. Table, language and flag
 * share one process-wide state, so Setup has to run before a lookup can find anything.
 */
#include "sdk/core/PellumoLocalization.h"

#include <algorithm>

#include "platform/core/Invariant.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceInfo.h"

namespace Pellumo::PellumoSpace {

namespace {

using L = PellumoLanguages;

struct PellumoLocalizationState {
    PellumoLanguages currentLanguage = L::English;
    // The transparent comparator std::less<> lets find take a string_view without building a
    // string for each lookup.
    std::map<std::string, std::map<PellumoLanguages, std::string>, std::less<>> localizationTexts;
    // Describes the latest lookup only, since each GetLocalizedText call sets it afresh.
    bool keyNotFound = false;
};

PellumoLocalizationState& CurrentPellumoLocalization() {
    static PellumoLocalizationState state;
    return state;
}

}  // namespace

const std::vector<PellumoLanguages>& PellumoLocalization::supportedLanguages() {
    static const std::vector<PellumoLanguages> languages = {
        L::Arabic,  L::German,  L::English, L::French,  L::Italian,            L::Japanese,          L::Korean, L::Portuguese,
        L::Russian, L::Spanish, L::Turkish, L::Chinese, L::ChineseTraditional, L::ChineseSimplified, L::Hindi};
    return languages;
}

// Replaces the whole table and sets the language again, so an earlier OverrideLanguage doesn't
// outlast it.
void PellumoLocalization::Setup(const std::vector<LocalizationData>& rows) {
    PellumoLocalizationState& state = CurrentPellumoLocalization();
    state.localizationTexts.clear();

    auto language = static_cast<PellumoLanguages>(Engine::DeviceInfo::SystemLanguage());
    // Hindi is recognised through the locale code when the system language is Unknown; any other
    // code, or the empty string of a failed read, gives English.
    if (language == L::Unknown) language = GetNativeSystemLanguage() == "hi" ? L::Hindi : L::English;
    const auto& supported = supportedLanguages();
    // A device set to Polish (27), for example, is not in the supported list and ends up with
    // English after a warning.
    if (std::find(supported.begin(), supported.end(), language) == supported.end()) {
        const std::string_view name = Brask::EnumName(language);
        Engine::Log::Warning("Lanugage: " + std::string(name.empty() ? std::to_string(static_cast<int>(language)) : name) +
                             " is not supported! Changing to English!");
        language = L::English;
    }
    state.currentLanguage = language;

    for (const LocalizationData& row : rows) {
        // The three Chinese values share the one zh column, so each of them finds a text.
        std::map<PellumoLanguages, std::string> texts = {
            {L::Arabic, row.ar},      {L::German, row.de},
            {L::English, row.en},     {L::French, row.fr},
            {L::Italian, row.it},     {L::Japanese, row.jp},
            {L::Korean, row.ko},      {L::Portuguese, row.pt},
            {L::Russian, row.ru},     {L::Spanish, row.sp},
            {L::Turkish, row.tr},     {L::Chinese, row.zh},
            {L::ChineseTraditional, row.zh}, {L::ChineseSimplified, row.zh},
            {L::Hindi, row.hi},
        };
        // When two rows have the same code, the later row wins.
        state.localizationTexts.insert_or_assign(row.code, std::move(texts));
    }
}

std::string PellumoLocalization::GetLocalizedText(std::string_view key, const std::optional<std::string>& val1,
                                                  const std::optional<std::string>& val2,
                                                  const std::optional<std::string>& val3,
                                                  const std::optional<std::string>& val4,
                                                  const std::optional<std::string>& val5) {
    PellumoLocalizationState& state = CurrentPellumoLocalization();
    state.keyNotFound = false;
    auto entry = state.localizationTexts.find(key);
    if (entry == state.localizationTexts.end()) {
        state.keyNotFound = true;
        return "NOT FOUND[" + std::string(key) + "]";
    }
    std::string text;
    // After Setup the current language is a supported one and each row has an entry for it; the
    // English branch serves languages set by OverrideLanguage, such as Polish. An empty
    // translation counts as found and is returned empty.
    if (auto it = entry->second.find(state.currentLanguage); it != entry->second.end()) text = it->second;
    else if (auto en = entry->second.find(L::English); en != entry->second.end()) text = en->second;

    const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
    // The placeholders count from 1, so val1 fills {1}; one whose value isn't given stays in the
    // text.
    for (int i = 0; i < 5; ++i)
        if (values[i]->has_value()) Engine::Invariant::ReplaceAll(text, "{" + std::to_string(i + 1) + "}", **values[i]);
    // Runs after the values are filled in, so escape sequences inside a value are converted as
    // well.
    Engine::Invariant::ReplaceAll(text, "\\n", "\n");
    Engine::Invariant::ReplaceAll(text, "\\t", "\t");
    return text;
}

std::string PellumoLocalization::GetNativeSystemLanguage() {
    try {
        return Engine::DeviceInfo::DefaultLocaleLanguage();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Pellumo] The default locale could not be read: ") + error.what());
        return {};
    }
}

void PellumoLocalization::OverrideLanguage(PellumoLanguages language) { CurrentPellumoLocalization().currentLanguage = language; }
PellumoLanguages PellumoLocalization::currentLanguage() { return CurrentPellumoLocalization().currentLanguage; }
bool PellumoLocalization::keyNotFound() { return CurrentPellumoLocalization().keyNotFound; }
void PellumoLocalization::Reset() { CurrentPellumoLocalization() = PellumoLocalizationState{}; }

}  // namespace Pellumo::PellumoSpace
