/*
 * Reads a rewards table from JSON and makes its definitions findable by id. Parse turns the text
 * into a JSON object and gives it to Read, which refills the four public lists and then has
 * OnAfterDeserialize index them. The index and the ordered list hold raw pointers to definitions
 * owned by those lists, so after a list is changed by hand OnAfterDeserialize must run before Get
 * or AllRewards is used again.
 */
#include "items/rewards/RewardsSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

namespace {

// Authored values of the wrong kind, and numbers the field cannot hold, read
// as their defaults, like missing ones.
int IntField(const nlohmann::json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_number()) return 0;
    const double number = it->get<double>();
    // The negated range test also catches NaN, which fails both comparisons. It has to come before
    // the cast, since converting a double outside the range of int is undefined; 3000000000 reads
    // as 0.
    if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())) return 0;
    // A fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    return it->is_number_float() ? static_cast<int>(number) : static_cast<int>(it->get<std::int64_t>());
}

float FloatField(const nlohmann::json& entry, const char* name) {
    auto it = entry.find(name);
    if (it == entry.end() || !it->is_number()) return 0.0f;
    const double number = it->get<double>();
    // NaN fails this comparison and reads as 0, as does 1e39, which lies above the largest float
    // of about 3.4e38.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0.0f;
}

std::string TextField(const nlohmann::json& entry, const char* name) {
    auto it = entry.find(name);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The fill callback copies the fields of one kind and must run before OnAfterDeserialize, which
// works on the texts just stored. Entries that are not objects are skipped, while an object
// without a usable id is kept under id 0.
template <typename T, typename Fill>
void ReadList(const nlohmann::json& table, const char* name, std::vector<std::unique_ptr<T>>& list, Fill fill) {
    // Frees the old definitions, so pointers handed out earlier by Get or AllRewards do not
    // survive a read.
    list.clear();
    auto it = table.find(name);
    if (it == table.end() || !it->is_array()) return;
    for (const nlohmann::json& entry : *it) {
        if (!entry.is_object()) continue;
        auto definition = std::make_unique<T>();
        definition->SetId(IntField(entry, "id"));
        fill(entry, *definition);
        definition->OnAfterDeserialize();
        list.push_back(std::move(definition));
    }
}

}  // namespace

RewardsSettings RewardsSettings::Parse(std::string_view jsonText) {
    RewardsSettings settings;
    nlohmann::json table;
    if (Engine::UntrustedJson::Parse(jsonText, table) || !table.is_object()) {
        // At most the first 64 bytes of the text go into the log; substr accepts a shorter text.
        ItemsLog::Error("Rewards table could not be read: " + std::string(jsonText.substr(0, 64)));
        return settings;
    }
    settings.Read(table);
    return settings;
}

void RewardsSettings::Read(const nlohmann::json& table) {
    const nlohmann::json empty = nlohmann::json::object();
    // A value that is no object is replaced by an empty one, so the lists are still cleared and
    // the index still rebuilt.
    const nlohmann::json& source = table.is_object() ? table : empty;
    ReadList(source, "items", items, [](const nlohmann::json& entry, ItemRewardSettings& d) {
        d.itemId = TextField(entry, "itemId");
        d.amount = IntField(entry, "amount");
    });
    ReadList(source, "randomItemsOfCategory", randomItemsOfCategory,
             [](const nlohmann::json& entry, RandomItemsOfCategoryRewardSettings& d) {
                 d.itemCategory = TextField(entry, "itemCategory");
                 d.amount = IntField(entry, "amount");
                 d.filter = TextField(entry, "filter");
             });
    ReadList(source, "randomChanceForItems", randomChanceForItems,
             [](const nlohmann::json& entry, RandomChanceForItemsRewardSettings& d) {
                 d.itemId = TextField(entry, "itemId");
                 d.amount = IntField(entry, "amount");
                 d.percent = FloatField(entry, "percent");
             });
    ReadList(source, "randomAmountOfItemsOfCategory", randomAmountOfItemsOfCategory,
             [](const nlohmann::json& entry, RandomAmountOfItemsOfCategoryRewardSettings& d) {
                 d.itemCategory = TextField(entry, "itemCategory");
                 d.minAmount = IntField(entry, "minAmount");
                 d.maxAmount = IntField(entry, "maxAmount");
             });
    OnAfterDeserialize();
}

// This order, not the order of reading, decides which definition wins when two lists share an id.
// With id 4 in both randomItemsOfCategory and randomChanceForItems, the chance definition is kept
// because its list is indexed first.
void RewardsSettings::OnAfterDeserialize() {
    _rewardsById.clear();
    _allRewards.clear();
    for (const auto& d : items) Index(*d);
    for (const auto& d : randomChanceForItems) Index(*d);
    for (const auto& d : randomItemsOfCategory) Index(*d);
    for (const auto& d : randomAmountOfItemsOfCategory) Index(*d);
}

// When the id is taken, emplace leaves the existing entry alone and returns false in second. The
// duplicate stays in its public list but is absent from both Get and AllRewards.
void RewardsSettings::Index(const RewardSettings& definition) {
    if (!_rewardsById.emplace(definition.Id(), &definition).second) {
        ItemsLog::Error(Brask::TextFormat::Format("Duplicate reward with id {0} found.", definition.Id()));
        return;
    }
    _allRewards.push_back(&definition);
}

const RewardSettings* RewardsSettings::Get(int id) const {
    auto it = _rewardsById.find(id);
    if (it != _rewardsById.end()) return it->second;
    ItemsLog::Error(Brask::TextFormat::Format("Reward with id {0} was not found.", id));
    return nullptr;
}

}  // namespace Tundralis
