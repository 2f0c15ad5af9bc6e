/*
 * Turns the level table and the upgrade table into JSON text and back. On a save, ProvideUpdates
 * copies each table into a reused record, appends that record's JSON to a reused string and passes
 * it on under its key. On a load, OnDataLoaded fetches both texts, and ReadList walks each one,
 * giving every entry to a lambda that checks and inserts it. Failed checks travel as exceptions
 * that are caught per entry, so one bad entry costs only itself.
 */
#include "upgrades/ProgressablesModelData.h"

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"
#include "upgrades/SavedRecordJson.h"

namespace Tundralis {

namespace {

using J = SavedRecordJson;

// A cast from int can produce a value with no enumerator, so the check has to follow the cast. The
// exception makes ReadList skip the entry.
ProgressableId IdOf(const nlohmann::json& entry) {
    const auto id = static_cast<ProgressableId>(J::Int(entry, "_id"));
    if (!Brask::IsDefined(id)) throw J::NotRecord("'_id' names no ProgressableId");
    return id;
}

// Reads the list under "_progressables" entry by entry: a bad entry is logged
// and skipped, a repeated id keeps the first.
template <typename Add>
void ReadList(const char* key, const std::string& text, Add add) {
    J::Read(key, text, "a progressables record", [&](const nlohmann::json& document) {
        // This lookup is outside the per-entry try, so a failure here ends the whole read instead
        // of skipping one entry.
        const nlohmann::json& list = J::Array(document, "_progressables");
        for (size_t i = 0; i < list.size(); ++i) {
            try {
                // `add` reports a repeated id by returning false and every other problem by
                // throwing. With ids 7, 7 and 9, entry 1 is logged as a repeat and entry 2 is
                // still read; the logged index counts from 0.
                if (!add(list[i]))
                    Brask::BraskLogger::LogError(std::string("Saved ") + key + " lists entry " + std::to_string(i) +
                                                 "'s progressable again; the first is kept");
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(std::string("Saved ") + key + " entry " + std::to_string(i) +
                                             " is skipped (" + error.what() + ")");
            }
        }
    });
}

}  // namespace

std::string ProgressablesModelData::ProgressJson() const {
    // Uses a local record, so the method can be const and leaves the buffers of ProvideUpdates
    // alone.
    ProgressablesProgressSerializable saved;
    ToSerializable(saved);
    std::string text;
    saved.AppendJson(text);
    return text;
}

std::string ProgressablesModelData::UpgradesJson() const {
    UpgradingProgressablesSerializable saved;
    ToSerializable(saved);
    std::string text;
    saved.AppendJson(text);
    return text;
}

void ProgressablesModelData::ToSerializable(ProgressablesProgressSerializable& saved) const {
    // Without the clear, a reused record would still carry the entries of the previous save.
    saved._progressables.clear();
    for (const auto& entry : _progressablesLevels) saved._progressables.push_back({entry.first, entry.second});
}

void ProgressablesModelData::ToSerializable(UpgradingProgressablesSerializable& saved) const {
    saved._progressables.clear();
    // The record holds its own id, so the map key need not be written separately.
    for (const auto& entry : _upgradingProgressables) saved._progressables.push_back(entry.second);
}

void ProgressablesModelData::ReadProgress(const std::string& text) {
    _progressablesLevels.clear();
    ReadList("ProgressablesProgress", text, [this](const nlohmann::json& entry) {
        const ProgressableProgressSerializable record{IdOf(entry), J::Int(entry, "_currentLevel")};
        // Level 1 is what a progressable has before any upgrade, so 1 is accepted, while 0 or -3
        // is skipped and that progressable counts as level 1 again.
        if (record._currentLevel < 1) throw J::NotRecord("'_currentLevel' is below 1");
        return _progressablesLevels.insert(record._id, record._currentLevel).second;
    });
}

void ProgressablesModelData::ReadUpgrades(const std::string& text) {
    _upgradingProgressables.clear();
    ReadList("UpgradingProgressables", text, [this](const nlohmann::json& entry) {
        const ProgressableId id = IdOf(entry);
        UpgradingProgressableSerializable record(id, J::Int(entry, "_targetLevel"), J::Long(entry, "_doneTime"),
                                                 J::Bool(entry, "_isDone"));
        return _upgradingProgressables.insert(id, record).second;
    });
}

void ProgressablesModelData::ProvideUpdates() {
    using Brask::DataKeysHelper;
    ToSerializable(_savedProgress);
    // AppendJson only appends, so a text that was not cleared would hold the last save's JSON in
    // front of the new one.
    _progressText.clear();
    _savedProgress.AppendJson(_progressText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::ProgressablesProgress), _progressText, false);
    ToSerializable(_savedUpgrades);
    _upgradesText.clear();
    _savedUpgrades.AppendJson(_upgradesText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::UpgradingProgressables), _upgradesText, false);
}

void ProgressablesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadProgress(data.GetString(Brask::SimpleDataKey::ProgressablesProgress, std::string(), false));
    ReadUpgrades(data.GetString(Brask::SimpleDataKey::UpgradingProgressables, std::string(), false));
}

}  // namespace Tundralis
