/*
 * Turns a pass model's state into save texts and back. ProvideUpdates writes the running pass and,
 * when a completed key was given, the list of ended passes; OnDataLoaded reads the same keys in
 * the same formats, so a change to one side needs the matching change in the other. Loading
 * replaces both members, whatever they held before.
 */
#include "passes/PassModelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

PassModelData::PassModelData(Brask::DataGroupKey group, Brask::SimpleDataKey currentKey,
                             std::optional<Brask::SimpleDataKey> completedKey)
    : _group(group), _currentKey(currentKey), _completedKey(completedKey) {}

std::string PassModelData::CompletedJson() const {
    std::string out = "[";
    for (size_t i = 0; i < _completed.size(); ++i) {
        // The comma goes before each element but the first: no GUIDs give [], a and b give
        // ["a","b"].
        if (i > 0) out += ',';
        Engine::JsonText::AppendString(out, _completed[i], Engine::JsonText::BrokenUtf8::PerSequence);
    }
    out += ']';
    return out;
}

void PassModelData::ProvideUpdates() {
    // No running pass is saved as an empty text.
    AddUpdate(_currentKey, _current ? _current->ToJson() : std::string());
    if (_completedKey) AddUpdate(*_completedKey, CompletedJson());
}

void PassModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    const std::string key(Brask::ToString(_currentKey));
    const std::string current = data.GetString(_currentKey, "", false);
    _current = current.empty() ? std::nullopt : BattlePass::FromJson(key, current);
    _completed.clear();
    if (!_completedKey) return;
    using Reader = Brask::SavedRecordReader;
    const std::string completed = data.GetString(*_completedKey, "", false);
    // Collected aside and moved in only when Read succeeds, so a list refused at its third entry
    // leaves _completed empty, not half filled.
    std::vector<std::string> read;
    const bool fine = Reader::Read(Brask::ToString(*_completedKey), completed, "a list of pass GUIDs",
                                   [&read](const nlohmann::json& document) {
        if (!document.is_array()) throw Reader::NotRecord("it is no list");
        for (const nlohmann::json& guid : document) {
            if (!guid.is_string()) throw Reader::NotRecord("it holds a value that is no GUID");
            // A repeated GUID is dropped and the first order kept: a, b, a loads as a, b.
            if (std::find(read.begin(), read.end(), guid.get<std::string>()) == read.end())
                read.push_back(guid.get<std::string>());
        }
    }, "it is read as empty");
    if (fine) _completed = std::move(read);
}

}  // namespace Tundralis
