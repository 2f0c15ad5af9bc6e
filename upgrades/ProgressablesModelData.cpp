#include "upgrades/ProgressablesModelData.h"

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "upgrades/SavedRecordJson.h"

namespace Tundralis {

namespace {

using J = SavedRecordJson;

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
        const nlohmann::json& list = J::Array(document, "_progressables");
        for (size_t i = 0; i < list.size(); ++i) {
            try {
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
    std::string text = "{\"_progressables\":[";
    bool first = true;
    for (const auto& entry : _progressablesLevels) {
        if (!first) text += ',';
        first = false;
        text += "{\"_id\":" + std::to_string(static_cast<int>(entry.first)) +
                ",\"_currentLevel\":" + std::to_string(entry.second) + "}";
    }
    return text + "]}";
}

std::string ProgressablesModelData::UpgradesJson() const {
    std::string text = "{\"_progressables\":[";
    bool first = true;
    for (const auto& entry : _upgradingProgressables) {
        const UpgradingProgressableSerializable& record = entry.second;
        if (!first) text += ',';
        first = false;
        text += "{\"_id\":" + std::to_string(static_cast<int>(record.Id())) +
                ",\"_targetLevel\":" + std::to_string(record.TargetLevel()) +
                ",\"_doneTime\":" + std::to_string(record.DoneTime()) +
                ",\"_isDone\":" + (record.IsDone() ? "true" : "false") + "}";
    }
    return text + "]}";
}

void ProgressablesModelData::ReadProgress(const std::string& text) {
    _progressablesLevels.clear();
    ReadList("ProgressablesProgress", text, [this](const nlohmann::json& entry) {
        const ProgressableId id = IdOf(entry);
        const int level = J::Int(entry, "_currentLevel");
        if (level < 1) throw J::NotRecord("'_currentLevel' is below 1");
        return _progressablesLevels.insert(id, level).second;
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
    AddUpdate(Brask::SimpleDataKey::ProgressablesProgress, Brask::DataValue(ProgressJson()));
    AddUpdate(Brask::SimpleDataKey::UpgradingProgressables, Brask::DataValue(UpgradesJson()));
}

void ProgressablesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadProgress(data.GetString(Brask::SimpleDataKey::ProgressablesProgress, std::string(), false));
    ReadUpgrades(data.GetString(Brask::SimpleDataKey::UpgradingProgressables, std::string(), false));
}

}  // namespace Tundralis
