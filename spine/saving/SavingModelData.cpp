#include "spine/saving/SavingModelData.h"

#include <functional>
#include <string_view>

#include "framework/save/DataKeysHelper.h"

namespace Tundralis {

const std::size_t* SavingModelData::KeySet::Find(const std::string& key, std::size_t hash) const {
    return _index.Find(hash, [this, &key](std::size_t at) { return _keys[at] == key; });
}

bool SavingModelData::KeySet::Add(const std::string& key) {
    // Hashed once for the lookup and the filing.
    const std::size_t hash = std::hash<std::string>{}(key);
    if (Find(key, hash) != nullptr) return false;
    _index.Insert(hash, _keys.size());
    _keys.push_back(key);
    return true;
}

SavingModelData::SavingModelData() {
    for (Brask::DataGroupKey group : Brask::DataKeysHelper::AllDataGroupKeys()) {
        _compositeKeysByGroup.insert(group, KeySet());
        RegisterCompositeKey(DataGroup, GetGroupCompositeKeysKey(group));
    }
    // Each member group's list key is made here once, in the sets' order (the
    // order the save-all writes them in), not by the first save-all.
    _listKeys.reserve(_compositeKeysByGroup.size());
    _writtenCounts.reserve(_compositeKeysByGroup.size());
    for (const auto& [group, keys] : _compositeKeysByGroup) {
        _listKeys.push_back(GetGroupCompositeKeysKey(group));
        _writtenCounts.push_back(0);
    }
}

void SavingModelData::RegisterCompositeKey(Brask::DataGroupKey group, const std::string& key) {
    // Every member group has its set from the start: no empty set is made to look one up.
    auto it = _compositeKeysByGroup.find(group);
    if (it == _compositeKeysByGroup.end()) it = _compositeKeysByGroup.insert(group, KeySet()).first;
    it->second.Add(key);
}

const SavingModelData::KeySet& SavingModelData::GetCompositeKeysOfGroup(Brask::DataGroupKey group) const {
    static const KeySet empty;
    auto it = _compositeKeysByGroup.find(group);
    return it == _compositeKeysByGroup.end() ? empty : it->second;
}

std::string SavingModelData::GetGroupCompositeKeysKey(Brask::DataGroupKey group) {
    return Brask::DataKeysHelper::GroupCompositeKeysKey(group);
}

void SavingModelData::ProvideUpdates() { SaveCompositeKeys(); }

void SavingModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) { LoadCompositeKeys(data); }

void SavingModelData::SaveCompositeKeys() {
    std::size_t index = 0;
    for (const auto& [group, keys] : _compositeKeysByGroup) {
        if (index == _listKeys.size()) {
            _listKeys.push_back(GetGroupCompositeKeysKey(group));
            _writtenCounts.push_back(0);
        }
        const std::size_t at = index++;
        if (keys.Empty()) continue;
        // Keys are only ever added: the same count is the same list.
        if (keys.Size() == _writtenCounts[at] && KeepUpdate(_listKeys[at])) continue;
        _writtenCounts[at] = keys.Size();
        _stringBuilder.clear();
        for (std::size_t i = 0; i < keys.Keys().size(); ++i) {
            if (i > 0) _stringBuilder += Delimiter;
            _stringBuilder += keys.Keys()[i];
        }
        // The held list's text is written over, not made anew.
        AddTextUpdate(_listKeys[at], _stringBuilder, false);
    }
}

void SavingModelData::LoadCompositeKeys(const Brask::IModelDataUpdates& data) {
    for (auto& [group, keys] : _compositeKeysByGroup) {
        const std::string text = data.GetString(GetGroupCompositeKeysKey(group), std::string(), false);
        if (text.empty()) continue;
        // Empty parts count as keys: an empty key finds no value when read.
        std::string_view rest(text);
        while (true) {
            const std::size_t comma = rest.find(Delimiter);
            keys.Add(std::string(rest.substr(0, comma)));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
}

}  // namespace Tundralis
