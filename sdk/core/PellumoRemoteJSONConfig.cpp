/*
 * Turns configuration text into the SDK's typed settings, one member at a time. The two public
 * reads first parse the whole text and give up if it is not a JSON object; then they install the
 * reader settings for the length of the call and walk the document. Small typed readers look a
 * member up, convert it and store it, while a value that does not convert is reported with its
 * path and leaves the target as it was. Section readers string these together for each settings
 * struct. The lookup and the error report share one pointer to the settings in use, so the readers
 * need not pass it along.
 */
#include "sdk/core/PellumoRemoteJSONConfig.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/RemoteGameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/UntrustedJson.h"

#include "platform/core/Invariant.h"

namespace Pellumo::PellumoSpace {

namespace {

using Json = nlohmann::ordered_json;

using Engine::Invariant::EqualsIgnoreCase;

// The settings of the read in progress (reads run on the frame loop, one at a time).
const PellumoJsonSettings* RemoteJsonReading = nullptr;

// Installs the settings for one read and puts the earlier pointer back on every way out,
// exceptions included. Saving the earlier value lets reads nest: if an error handler starts
// another read, the outer one gets its own settings back afterwards. Only a pointer is kept, so
// the settings object must outlive the scope.
struct RemoteJsonReadingScope {
    explicit RemoteJsonReadingScope(const PellumoJsonSettings& settings) : previous(RemoteJsonReading) {
        RemoteJsonReading = &settings;
    }
    ~RemoteJsonReadingScope() { RemoteJsonReading = previous; }
    // A copy would run the destructor a second time and could put back a stale pointer.
    RemoteJsonReadingScope(const RemoteJsonReadingScope&) = delete;
    RemoteJsonReadingScope& operator=(const RemoteJsonReadingScope&) = delete;
    const PellumoJsonSettings* previous;
};

// Member lookup of the reader: letter case ignored unless the settings say
// otherwise; the last match wins.
const Json* Member(const Json& object, std::string_view key) {
    // A value that is not an object has no members, so callers see the same result as for an
    // absent one.
    if (!object.is_object()) return nullptr;
    // With no read in progress, letter case is ignored too.
    const bool ignoreCase = RemoteJsonReading == nullptr || RemoteJsonReading->ignoreMemberCase;
    // The loop has no early exit, which is what makes the last match win. With case ignored,
    // {"Version":"1","version":"2"} yields "2"; ordered_json keeps insertion order, so the outcome
    // follows the document and not the alphabet.
    const Json* found = nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (ignoreCase ? EqualsIgnoreCase(it.key(), key) : it.key() == key) found = &it.value();
    return found;
}

// A reading error goes to the settings' handler and the member keeps its
// value; reading goes on.
void ReportError(const Json& value, std::string_view type, const std::string& path) {
    const std::string message = "[Pellumo] Error converting value " + Engine::UntrustedJson::Quote(value) +
                                " to type '" + std::string(type) + "'. Path '" + path + "'.";
    // The handler replaces the log: a message goes to one or the other, not both.
    if (RemoteJsonReading != nullptr && RemoteJsonReading->onError) RemoteJsonReading->onError(message);
    else Engine::Log::Error(message);
}

// Builds the dotted path used in error messages. An empty path stands for the document root, so
// "version" stays "version", while "ad_config" and "test_ads" give "ad_config.test_ads".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Converts whole numbers, whole-valued floats and numeric strings to int: 5, 5.0 and "5" all give
// 5. Fractions, values outside the int range, booleans and null are refused. The result is written
// only on success, so a refused value leaves it untouched.
bool ToInt(const Json& value, int& out) {
    // Unsigned first: is_number_integer() holds for it too, and beyond the
    // int64 range it would read back wrapped.
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        // 3000000000 fits the wide type but not int, and is refused here instead of being narrowed
        // to another number.
        if (wide > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(wide);
        return true;
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(wide);
        return true;
    }
    if (value.is_number_float()) {
        const double d = value.get<double>();
        // All the tests must come before the cast, since converting a NaN, an infinity or an
        // out-of-range double to int is undefined. 2.5 fails the trunc comparison; 1e10 passes it
        // and fails the range.
        if (!std::isfinite(d) || std::trunc(d) != d || d < std::numeric_limits<int>::min() ||
            d > std::numeric_limits<int>::max())
            return false;
        out = static_cast<int>(d);
        return true;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (text.empty()) return false;
        // stoll stops at the first character it cannot use and reports how many it consumed. For
        // "12abc" that is 2 out of 5, so comparing with the full length refuses text with a tail.
        size_t used = 0;
        try {
            const long long parsed = std::stoll(text, &used);
            if (used != text.size() || parsed < std::numeric_limits<int>::min() ||
                parsed > std::numeric_limits<int>::max())
                return false;
            out = static_cast<int>(parsed);
            return true;
        } catch (const std::exception&) {
            // stoll throws for text without a leading number and for one beyond long long; both
            // count as not convertible.
            return false;
        }
    }
    return false;
}

// An absent member is silent, but an explicit null is not convertible to int: it is reported and
// the target keeps its value.
void ReadInt(const Json& object, std::string_view key, int& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    int parsed = 0;
    if (ToInt(*value, parsed)) target = parsed;
    else ReportError(*value, "int", Join(path, key));
}

void ReadOptionalInt(const Json& object, std::string_view key, std::optional<int>& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    // Null has a meaning here: it removes the held value, whereas an absent member keeps it. This
    // test must precede ToInt, which would refuse null.
    if (value->is_null()) {
        target.reset();
        return;
    }
    int parsed = 0;
    if (ToInt(*value, parsed)) target = parsed;
    else ReportError(*value, "int?", Join(path, key));
}

// Takes JSON numbers only; unlike the int reader it does not convert numeric strings.
void ReadFloat(const Json& object, std::string_view key, float& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    // A double beyond the float range is refused, not turned into infinity.
    const double wide = value->is_number() ? value->get<double>() : 0.0;
    // The type is tested again because the 0.0 used for a non-number would pass the range test and
    // overwrite the target. A number such as 1e39 exceeds the float range and is reported.
    if (value->is_number() && std::abs(wide) <= std::numeric_limits<float>::max()) target = static_cast<float>(wide);
    else ReportError(*value, "float", Join(path, key));
}

void ReadBool(const Json& object, std::string_view key, bool& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    if (value->is_boolean()) {
        target = value->get<bool>();
    } else if (value->is_number_integer() || value->is_number_unsigned()) {
        // An unsigned value beyond the int64 range may wrap to a negative number but not to zero,
        // so the comparison still gives the right answer.
        target = value->get<std::int64_t>() != 0;
    } else if (value->is_string() && EqualsIgnoreCase(value->get_ref<const std::string&>(), "true")) {
        target = true;
    } else if (value->is_string() && EqualsIgnoreCase(value->get_ref<const std::string&>(), "false")) {
        target = false;
    } else {
        ReportError(*value, "bool", Join(path, key));
    }
}

// Turns any scalar into text: a number becomes its JSON form (12 gives "12"), a boolean becomes
// "True" or "False" with a capital, and null empties the text. Objects and arrays are refused and
// leave the output alone.
bool ToText(const Json& value, std::string& out) {
    if (value.is_string()) out = value.get<std::string>();
    else if (value.is_null()) out.clear();
    else if (value.is_boolean()) out = value.get<bool>() ? "True" : "False";
    else if (value.is_number()) out = value.dump();
    else return false;
    return true;
}

void ReadText(const Json& object, std::string_view key, std::string& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr) return;
    if (!ToText(*value, target)) ReportError(*value, "string", Join(path, key));
}

// The array replaces the target as a whole; null or a value of another type keeps it, and an empty
// array empties it.
void ReadTexts(const Json& object, std::string_view key, std::vector<std::string>& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr || value->is_null()) return;
    if (!value->is_array()) {
        ReportError(*value, "string[]", Join(path, key));
        return;
    }
    // Collected apart from the target and moved in at the end. A refused element is dropped, so
    // later ones move up: ["a",{},"b"] gives two texts, with the error reported at index 1. A null
    // element is kept as an empty text.
    std::vector<std::string> items;
    for (size_t i = 0; i < value->size(); ++i) {
        std::string item;
        if (ToText((*value)[i], item)) items.push_back(std::move(item));
        else ReportError((*value)[i], "string", Join(path, key) + "[" + std::to_string(i) + "]");
    }
    target = std::move(items);
}

void ReadInts(const Json& object, std::string_view key, std::vector<int>& target, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr || value->is_null()) return;
    if (!value->is_array()) {
        ReportError(*value, "int[]", Join(path, key));
        return;
    }
    // Same replacement as for texts, except that null elements are refused: [10,null,30] gives 10
    // and 30. Positions in the result may therefore differ from those in the document.
    std::vector<int> items;
    for (size_t i = 0; i < value->size(); ++i) {
        int item = 0;
        if (ToInt((*value)[i], item)) items.push_back(item);
        else ReportError((*value)[i], "int", Join(path, key) + "[" + std::to_string(i) + "]");
    }
    target = std::move(items);
}

// An object member: null or missing keeps the target; anything else but an
// object is an error.
const Json* Section(const Json& object, std::string_view key, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr || value->is_null()) return nullptr;
    if (!value->is_object()) {
        ReportError(*value, "object", Join(path, key));
        return nullptr;
    }
    return value;
}

// Absent, null and wrong-typed values all come back as nullptr, and only the last is reported. An
// empty array is returned as a list, which lets a document clear the rows a caller holds.
const Json* List(const Json& object, std::string_view key, const std::string& path) {
    const Json* value = Member(object, key);
    if (value == nullptr || value->is_null()) return nullptr;
    if (!value->is_array()) {
        ReportError(*value, "array", Join(path, key));
        return nullptr;
    }
    return value;
}

// Shared by country and campaign tiers through their common base. The times are optional, so a
// tier can leave one unset, which is distinct from setting it to 0.
void ReadTimes(const Json& json, IAdsTimeSettings& tier, const std::string& path) {
    ReadOptionalInt(json, "after_first_start", tier.after_first_start, path);
    ReadOptionalInt(json, "after_start", tier.after_start, path);
    ReadOptionalInt(json, "after_rewarded", tier.after_rewarded, path);
    ReadOptionalInt(json, "between_interstitial", tier.between_interstitial, path);
}

void ReadGameSettings(const Json& json, PellumoGameSettings& s, const std::string& path) {
    ReadText(json, "social_id", s.social_id, path);
    ReadText(json, "attribution_id", s.attribution_id, path);
    ReadTexts(json, "attribution_level_end_tokens", s.attribution_level_end_tokens, path);
    ReadInt(json, "analytics_level_end", s.analytics_level_end, path);
    ReadInt(json, "notification_level_show", s.notification_level_show, path);
    ReadText(json, "live_version", s.live_version, path);
    ReadText(json, "nimbrel_schema", s.nimbrel_schema, path);
    ReadText(json, "nimbrel_host", s.nimbrel_host, path);
    // Read as text, so a port given as the number 8080 is stored as "8080".
    ReadText(json, "nimbrel_port", s.nimbrel_port, path);
    ReadText(json, "nimbrel_key", s.nimbrel_key, path);
    ReadText(json, "deeplink_scheme", s.deeplink_scheme, path);
}

// Each flag is read on its own: one with an unusable value is reported and keeps its setting while
// the others are still applied.
void ReadInternals(const Json& json, PellumoGameInternals& s, const std::string& path) {
    ReadBool(json, "gdpr_enabled", s.gdpr_enabled, path);
    ReadBool(json, "native_rate_us", s.native_rate_us, path);
    ReadBool(json, "offline_time_enabled", s.offline_time_enabled, path);
    ReadBool(json, "banner_enabled", s.banner_enabled, path);
    ReadBool(json, "interstitial_enabled", s.interstitial_enabled, path);
    ReadBool(json, "rewarded_enabled", s.rewarded_enabled, path);
    ReadBool(json, "notification_enabled", s.notification_enabled, path);
    ReadBool(json, "analytics_ads_events_enabled", s.analytics_ads_events_enabled, path);
    ReadBool(json, "use_banner_version_settings", s.use_banner_version_settings, path);
    ReadBool(json, "events_disable_all", s.events_disable_all, path);
    ReadBool(json, "events_disable_custom", s.events_disable_custom, path);
}

// The two lists are independent: a document that gives only campaigns leaves the held countries in
// place. A list that is given replaces the old rows instead of merging with them by id.
void ReadAdditional(const Json& json, AdsAdditionalSettings& s, const std::string& path) {
    if (const Json* list = List(json, "countries", path)) {
        s.countries.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            // The index is the position in the document, even after skipped rows, for example
            // "ad_config.additional_time_settings.countries[2]".
            const std::string at = Join(path, "countries") + "[" + std::to_string(i) + "]";
            const Json& item = (*list)[i];
            if (!item.is_object()) {
                ReportError(item, "CountryTier", at);
                continue;
            }
            // A fresh tier for every row, so a member missing from one row cannot inherit the
            // value of the row before.
            CountryTier tier;
            ReadText(item, "id", tier.id, at);
            ReadTexts(item, "countries", tier.countries, at);
            ReadTimes(item, tier, at);
            s.countries.push_back(std::move(tier));
        }
    }
    if (const Json* list = List(json, "campaigns", path)) {
        s.campaigns.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = Join(path, "campaigns") + "[" + std::to_string(i) + "]";
            const Json& item = (*list)[i];
            if (!item.is_object()) {
                ReportError(item, "CampaignTier", at);
                continue;
            }
            // Campaign rows carry the same times as country rows, plus two switches for turning ad
            // formats off.
            CampaignTier tier;
            ReadText(item, "id", tier.id, at);
            ReadTexts(item, "campaigns", tier.campaigns, at);
            ReadTimes(item, tier, at);
            ReadBool(item, "disable_interstitial", tier.disable_interstitial, at);
            ReadBool(item, "disable_banner", tier.disable_banner, at);
            s.campaigns.push_back(std::move(tier));
        }
    }
}

void ReadAdsConfig(const Json& json, PellumoAdsConfig& s, const std::string& path) {
    ReadInt(json, "after_start", s.after_start, path);
    ReadInt(json, "between_interstitial", s.between_interstitial, path);
    ReadInts(json, "between_interstitial_array", s.between_interstitial_array, path);
    ReadInt(json, "after_rewarded", s.after_rewarded, path);
    ReadInt(json, "after_first_start", s.after_first_start, path);
    // Null must be caught before Section is asked, because Section answers nullptr for null and
    // for absent alike. Here null drops the held settings, while an absent member keeps them.
    if (const Json* value = Member(json, "additional_time_settings"); value != nullptr && value->is_null()) {
        s.additional_time_settings.reset();
    } else if (const Json* additional = Section(json, "additional_time_settings", path)) {
        // Starts from the held settings, or from defaults when there are none, so a section with
        // only one of the two lists keeps the other.
        AdsAdditionalSettings read = s.additional_time_settings.value_or(AdsAdditionalSettings{});
        ReadAdditional(*additional, read, Join(path, "additional_time_settings"));
        s.additional_time_settings = std::move(read);
    }
    ReadBool(json, "test_ads", s.test_ads, path);
    ReadText(json, "banner_position", s.banner_position, path);
    ReadBool(json, "banner_background_on", s.banner_background_on, path);
    ReadBool(json, "disable_interstitial", s.disable_interstitial, path);
    ReadBool(json, "disable_banner", s.disable_banner, path);
    ReadBool(json, "disable_appopen", s.disable_appopen, path);
    ReadBool(json, "appopen_show_after_cold_start", s.appopen_show_after_cold_start, path);
    ReadInt(json, "appopen_min_background_time", s.appopen_min_background_time, path);
}

void ReadAdsInternals(const Json& json, PellumoAdsInternals& s, const std::string& path) {
    ReadText(json, "banner_id", s.banner_id, path);
    ReadText(json, "interstitial_id", s.interstitial_id, path);
    ReadText(json, "rewarded_id", s.rewarded_id, path);
    ReadText(json, "appopen_id", s.appopen_id, path);
    ReadBool(json, "banner_enabled", s.banner_enabled, path);
    ReadText(json, "prebid_app_id", s.prebid_app_id, path);
    ReadText(json, "prebid_banner_id", s.prebid_banner_id, path);
    ReadText(json, "prebid_banner_tablet_id", s.prebid_banner_tablet_id, path);
    // Keys are matched by their spelling, so this one must stay exactly as the document writes it;
    // correcting it here would stop the value from being read.
    ReadText(json, "prebid_interstital_id", s.prebid_interstital_id, path);
    ReadText(json, "prebid_rewarded_id", s.prebid_rewarded_id, path);
}

// These keys are in camel case, unlike the other sections. That matters once the settings turn off
// case-insensitive lookup.
void ReadCrossPromo(const Json& json, PellumoCrossPromoConfig& s, const std::string& path) {
    ReadInt(json, "showCrossPromoAfterInterstitialCount", s.showCrossPromoAfterInterstitialCount, path);
    ReadFloat(json, "showCrossPromoAfterTimeSeconds", s.showCrossPromoAfterTimeSeconds, path);
    ReadText(json, "gameIdCode", s.gameIdCode, path);
    ReadBool(json, "disableCrossPromo", s.disableCrossPromo, path);
    ReadInt(json, "timeToShowClose", s.timeToShowClose, path);
    ReadBool(json, "allowCloseOutside", s.allowCloseOutside, path);
    ReadInt(json, "testGroup", s.testGroup, path);
}

// One row holds a code and its text for each language key. The keys are matched as spelled here,
// so "jp" and "sp" are read, whereas "ja" or "es" would be passed over without an error.
void ReadLocalizationRow(const Json& json, LocalizationData& row, const std::string& path) {
    ReadText(json, "code", row.code, path);
    ReadText(json, "ar", row.ar, path);
    ReadText(json, "de", row.de, path);
    ReadText(json, "en", row.en, path);
    ReadText(json, "fr", row.fr, path);
    ReadText(json, "hi", row.hi, path);
    ReadText(json, "it", row.it, path);
    ReadText(json, "jp", row.jp, path);
    ReadText(json, "ko", row.ko, path);
    ReadText(json, "pt", row.pt, path);
    ReadText(json, "ru", row.ru, path);
    ReadText(json, "sp", row.sp, path);
    ReadText(json, "tr", row.tr, path);
    ReadText(json, "zh", row.zh, path);
}

// A true result from Parse means the text was refused, hence the negation; the object test runs
// only on a parsed document. Valid JSON such as [1,2] is turned down as well. The depth limit
// comes straight from the argument, as the shared pointer is not yet set.
bool ParseObject(std::string_view text, Json& document, const PellumoJsonSettings& settings) {
    return !Engine::UntrustedJson::Parse(text, document, settings.maxDepth) && document.is_object();
}

}  // namespace

bool PellumoRemoteJSONConfig::Read(std::string_view text, PellumoRemoteJSONConfig& into,
                                   Brask::RemoteGameConfig* gameConfig, const PellumoJsonSettings& settings) {
    Json document;
    // Nothing has been written up to this point, so a false return leaves both the held values and
    // the game's configuration as they were.
    if (!ParseObject(text, document, settings)) return false;
    // Must stand before the first Section call, which already uses the settings for lookup and
    // errors. It needs a name: an unnamed temporary would be destroyed at the end of the line.
    const RemoteJsonReadingScope reading(settings);

    // A caller without a game configuration passes null and the section is skipped. Otherwise it
    // is filled before the SDK's own sections.
    if (gameConfig != nullptr) {
        if (const Json* game = Section(document, "game_config", "")) gameConfig->PopulateFrom(*game);
    }
    if (const Json* section = Section(document, "game_settings", ""))
        ReadGameSettings(*section, into.game_settings, "game_settings");
    if (const Json* section = Section(document, "internals", "")) ReadInternals(*section, into.internals, "internals");
    if (const Json* section = Section(document, "ad_config", "")) ReadAdsConfig(*section, into.ad_config, "ad_config");
    if (const Json* section = Section(document, "ad_internals", ""))
        ReadAdsInternals(*section, into.ad_internals, "ad_internals");
    if (const Json* list = List(document, "ads_placements", "")) {
        // A list that is given replaces the held rows; without one they stay.
        into.ads_placements.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "ads_placements[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                ReportError((*list)[i], "PellumoAdsPlacments", at);
                continue;
            }
            PellumoAdsPlacments row;
            ReadText((*list)[i], "placement", row.placement, at);
            ReadText((*list)[i], "status", row.status, at);
            ReadText((*list)[i], "type", row.type, at);
            into.ads_placements.push_back(std::move(row));
        }
    }
    if (const Json* section = Section(document, "ads_cross_promo", "")) {
        // Works on a copy of the held section, or on defaults, so the optional gains a value only
        // when the document has the section. Null keeps what is held here, unlike
        // additional_time_settings.
        PellumoCrossPromoConfig read = into.ads_cross_promo.value_or(PellumoCrossPromoConfig{});
        ReadCrossPromo(*section, read, "ads_cross_promo");
        into.ads_cross_promo = std::move(read);
    }
    if (const Json* list = List(document, "localization", "")) {
        into.localization.clear();
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "localization[" + std::to_string(i) + "]";
            if (!(*list)[i].is_object()) {
                ReportError((*list)[i], "LocalizationData", at);
                continue;
            }
            // Built anew for each entry and appended once filled; a refused text inside it does
            // not drop the row.
            LocalizationData row;
            ReadLocalizationRow((*list)[i], row, at);
            into.localization.push_back(std::move(row));
        }
    }
    ReadText(document, "version", into.version, "");
    // True says the document was readable, not that every member was accepted; refused members
    // have only been reported.
    return true;
}

bool PellumoRemoteJSONConfig::Read(std::string_view text, PellumoRemoteJSONConfig& into,
                                   Brask::RemoteGameConfig* gameConfig) {
    // The temporary settings live until this call has returned, longer than the scope inside that
    // points at them.
    return Read(text, into, gameConfig, PellumoJsonSettings());
}

bool PellumoRemoteJSONConfig::ReadResponse(std::string_view text, RemoteConfigResponse& into) {
    return ReadResponse(text, into, PellumoJsonSettings());
}

// The response is flat, so paths are empty and errors name just the key. Values already held in
// the target survive for absent members, so a reused object can carry over an earlier answer.
bool PellumoRemoteJSONConfig::ReadResponse(std::string_view text, RemoteConfigResponse& into,
                                           const PellumoJsonSettings& settings) {
    Json document;
    if (!ParseObject(text, document, settings)) return false;
    const RemoteJsonReadingScope reading(settings);
    ReadText(document, "version", into.version, "");
    ReadBool(document, "debug", into.debug, "");
    ReadBool(document, "mediation_debugger", into.mediation_debugger, "");
    ReadBool(document, "gdpr", into.gdpr, "");
    ReadText(document, "country", into.country, "");
    ReadText(document, "country_code", into.country_code, "");
    ReadText(document, "url", into.url, "");
    return true;
}

}  // namespace Pellumo::PellumoSpace
