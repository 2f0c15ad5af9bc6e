#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "platform/core/FlatIndex.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"

namespace Tundralis {

// The saving coordinator's own data: for every data group the composite keys
// registered for it, stored as one list per group under
// "DataGroupCompositeKey_<group number>" (keys joined by ","). Keys are only
// ever added.
class SavingModelData final : public ModelDataBase {
public:
    static constexpr Brask::DataGroupKey DataGroup = Brask::DataGroupKey::SavingModel;
    static constexpr char Delimiter = ',';

    // The keys of one group in registration order, each once.
    class KeySet {
    public:
        // False when the key was already there.
        bool Add(const std::string& key);
        bool Contains(const std::string& key) const { return Find(key, std::hash<std::string>{}(key)) != nullptr; }
        const std::vector<std::string>& Keys() const { return _keys; }
        bool Empty() const { return _keys.empty(); }
        std::size_t Size() const { return _keys.size(); }

    private:
        const std::size_t* Find(const std::string& key, std::size_t hash) const;

        std::vector<std::string> _keys;
        // Places in _keys by key: a key is kept once, in the list.
        Engine::FlatIndex<std::size_t> _index;
    };
    using KeysByGroup = Engine::OrderedMap<Brask::DataGroupKey, KeySet>;

    // Every group gets a set, and every group's list key is registered as a
    // composite key of the SavingModel group.
    SavingModelData();

    Brask::DataGroupKey DataGroupKey() const override { return DataGroup; }
    Kind SaveableKind() const override { return Kind::SavingCoordinator; }

    const KeysByGroup& CompositeKeysByGroup() const { return _compositeKeysByGroup; }
    void RegisterCompositeKey(Brask::DataGroupKey group, const std::string& key);
    // The group's set; the shared empty set for a group without one.
    const KeySet& GetCompositeKeysOfGroup(Brask::DataGroupKey group) const;
    static std::string GetGroupCompositeKeysKey(Brask::DataGroupKey group);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    void SaveCompositeKeys();
    void LoadCompositeKeys(const Brask::IModelDataUpdates& data);

    KeysByGroup _compositeKeysByGroup;
    std::string _stringBuilder;  // reused by every gathering
    // Per group in map order: its list's key and the key count last written.
    std::vector<std::string> _listKeys;
    std::vector<std::size_t> _writtenCounts;
};

}  // namespace Tundralis
