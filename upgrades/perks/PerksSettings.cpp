/*
 * Loads the local perk ladder and stat texts, and converts the perk enums to and from text.
 * ReadFields and Set both rebuild the two maps from scratch, and the getters read them. The parse
 * functions also serve the remote table, so a name means the same value in both sources.
 */
#include "upgrades/perks/PerksSettings.h"

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "platform/core/FieldReader.h"
#include "upgrades/perks/Perk.h"

namespace Tundralis {

namespace {

// The position is the enum value, so the order must follow PerkStatType: GatheringCritChance sits
// at 4 and parses from either its name or "4".
constexpr const char* StatNames[] = {"DamageCritChance",    "AdditionalDamage", "CritDamage",
                                     "DamageResistance",    "GatheringCritChance", "ExtraDropChance"};
constexpr const char* TierNames[] = {"Primary", "Secondary"};

template <typename E, size_t N>
E ParseNamed(const std::string& text, const char* const (&names)[N]) {
    // Matching is exact and case-sensitive, and an index counts only in plain decimal form: "1"
    // finds Secondary in the tier names, while "01" or "secondary" falls through to value 0.
    for (size_t i = 0; i < N; ++i)
        if (text == names[i] || text == std::to_string(i)) return static_cast<E>(i);
    return static_cast<E>(0);
}

}  // namespace

std::string PerkStatTypeName(PerkStatType type) {
    const auto index = static_cast<size_t>(type);
    // A value outside the table is given as its number. A negative one turns into a huge index and
    // so takes this path too.
    return index < std::size(StatNames) ? StatNames[index] : std::to_string(static_cast<int>(type));
}

std::string PerkTierTypeName(PerkTierType tier) {
    const auto index = static_cast<size_t>(tier);
    return index < std::size(TierNames) ? TierNames[index] : std::to_string(static_cast<int>(tier));
}

PerkStatType ParsePerkStatType(const std::string& text) { return ParseNamed<PerkStatType>(text, StatNames); }
PerkTierType ParsePerkTierType(const std::string& text) { return ParseNamed<PerkTierType>(text, TierNames); }

const std::string& Perk::GetSprite(std::int32_t currentLevel) const {
    static const std::string none;
    if (Settings == nullptr) return none;
    // Reaching the perk's own level unlocks it: with Level 3, currentLevel 2 gives the locked
    // sprite and 3 the unlocked one.
    return currentLevel < Level ? Settings->_lockedSprite : Settings->_unlockedSprite;
}

void PerksSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    _perksByTier.clear();
    _statsByType.clear();
    for (size_t i = 0, n = fields.ArraySize("_perks"); i < n; ++i) {
        const Engine::FieldReader pair = fields.Element("_perks", i);
        const PerkTierType tier = ParsePerkTierType(pair.String("_perkTier"));
        std::vector<PerkSettings> perks;
        for (size_t p = 0, m = pair.ArraySize("_perks"); p < m; ++p) {
            const Engine::FieldReader entry = pair.Element("_perks", p);
            PerkSettings perk;
            perk._unlockedSprite = entry.String("_unlockedSprite");
            perk._lockedSprite = entry.String("_lockedSprite");
            const Engine::FieldReader stat = entry.Child("_stat");
            perk._stat._perkStatType = ParsePerkStatType(stat.String("_perkStatType"));
            // An absent count means one step; an explicit 0 is kept.
            perk._stat._count = stat.Has("_count") ? stat.Int("_count") : 1;
            perks.push_back(std::move(perk));
        }
        // An unknown tier name has already become Primary, so such a pair competes for that tier's
        // single place, and the earlier one keeps it.
        if (!_perksByTier.contains(tier)) _perksByTier.insert(tier, std::move(perks));
    }
    for (size_t i = 0, n = fields.ArraySize("_stats"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_stats", i);
        PerkStatSettings stat;
        stat._type = ParsePerkStatType(entry.String("_type"));
        stat._name = entry.String("_name");
        stat._description = entry.String("_description");
        if (!_statsByType.contains(stat._type)) _statsByType.insert(stat._type, std::move(stat));
    }
}

void PerksSettings::Set(std::vector<PerksTierPairLocal> perks, std::vector<PerkStatSettings> stats) {
    _perksByTier.clear();
    _statsByType.clear();
    for (PerksTierPairLocal& pair : perks)
        if (!_perksByTier.contains(pair._perkTier)) _perksByTier.insert(pair._perkTier, std::move(pair._perks));
    for (PerkStatSettings& stat : stats)
        if (!_statsByType.contains(stat._type)) _statsByType.insert(stat._type, std::move(stat));
}

// The pointer leads into the map, so it must not be kept across ReadFields or Set, which clear it.
const PerkStatSettings* PerksSettings::GetStat(PerkStatType type) const {
    auto found = _statsByType.find(type);
    if (found != _statsByType.end()) return &found->second;
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoStatMessage, PerkStatTypeName(type)));
    return nullptr;
}

const std::vector<PerkSettings>& PerksSettings::GetPerksOfTier(PerkTierType tier) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::vector<PerkSettings> none;
    auto found = _perksByTier.find(tier);
    if (found != _perksByTier.end()) return found->second;
    Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoTierMessage, PerkTierTypeName(tier)));
    return none;
}

}  // namespace Tundralis
