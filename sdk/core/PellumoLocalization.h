#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/LocalizationData.h"
#include "sdk/core/PellumoLanguages.h"

namespace Pellumo::PellumoSpace {

// The SDK's own text table, filled from the configuration document's
// localization rows. Process-wide.
class PellumoLocalization {
public:
    static void Setup(const std::vector<LocalizationData>& rows);
    // "NOT FOUND[key]" when no row has the key; {1}…{5} take the given
    // values; the two-character sequences \n and \t become a line break and a tab.
    static std::string GetLocalizedText(std::string_view key, const std::optional<std::string>& val1 = std::nullopt,
                                        const std::optional<std::string>& val2 = std::nullopt,
                                        const std::optional<std::string>& val3 = std::nullopt,
                                        const std::optional<std::string>& val4 = std::nullopt,
                                        const std::optional<std::string>& val5 = std::nullopt);
    static void OverrideLanguage(PellumoLanguages language);
    // The platform's default-locale language code; "" when the platform
    // cannot say (the error is logged).
    static std::string GetNativeSystemLanguage();

    static PellumoLanguages currentLanguage();
    static bool keyNotFound();
    static const std::vector<PellumoLanguages>& supportedLanguages();

    static void Reset();
};

}  // namespace Pellumo::PellumoSpace
