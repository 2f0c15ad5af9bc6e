#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/DataGroupKey.h"
#include "framework/save/LocalSaveCombined.h"
#include "framework/save/SerializedPairsCache.h"
#include "spine/saving/SavingModelData.h"

namespace Tundralis {

// The JSON of the whole-save snapshot without one group, byte for byte what
// ToJson writes for the snapshot read back from the store (a bag per data
// group: its stored version, then the non-empty values of the group's simple
// keys and registered composite keys), written straight from the store.
// It remembers where each listed key's value lies in the store: while the
// store keeps its entries the next build neither hashes nor compares a key,
// once the store has grown only the keys it did not hold are looked for
// again, and of a key list (they only grow) only the keys added since. Texts that are printable ASCII are escaped sixteen bytes a step into
// room made once per document.
class SnapshotJson {
public:
    std::string Build(const Brask::LocalSaveCombined& store, const SavingModelData::KeysByGroup& compositeKeysByGroup,
                      Brask::DataGroupKey left);

    // Keys looked for in the store by the last build (for tests and benchmarks).
    std::size_t LastLookups() const { return _lookups; }

private:
    using Dict = Brask::SerializedPairsCache::Dict;
    using Entry = Dict::value_type;
    // A listed key the store did not hold when it was last looked for.
    struct Absent {
        std::uint32_t slot;
        bool composite;
        std::uint32_t index;  // in its key list
    };
    struct Group {
        Brask::DataGroupKey group = Brask::DataGroupKey::None;
        std::string head;  // {"_dataGroup":<number>,"_dataVersion":
        std::string versionKey;
        const Entry* version = nullptr;
        // The stored version text last read, and the version's JSON as a bag reads it back.
        std::string versionRead;
        std::string versionJson;
        bool versionKnown = false;
        const std::vector<std::string>* simpleKeys = nullptr;
        std::size_t simpleCount = 0;
        const SavingModelData::KeySet* compositeKeys = nullptr;
        std::size_t compositeCovered = 0;
        std::vector<const Entry*> slots;  // in the bag's order; null: not held
        std::vector<Absent> absent;
        bool resolved = false;
    };

    const Entry* Find(const Dict& dict, const std::string& key);
    void Resolve(const Dict& dict, Group& group);
    void AddCompositeSlots(const Dict& dict, Group& group);
    void LookAgain(const Dict& dict, Group& group);
    const std::string& VersionJson(Group& group);
    // Room for `bytes` more at `to` in the document, which may move.
    void Room(std::string& out, char*& to, std::size_t bytes);
    // The text quoted at `to`, which has QuotedRoom of it; a text with bytes
    // other than printable ASCII takes the general escaper.
    void PutText(char*& to, std::string_view text);

    // Where the next key is expected while keys are looked for.
    Dict::const_iterator _next;
    bool _nextValid = false;
    std::vector<Group> _groups;
    std::uint64_t _generation = 0;
    std::size_t _entries = 0;  // the store's size when its keys were last looked for
    std::size_t _lastLength = 0;
    std::size_t _lookups = 0;
    std::string _scratch;  // a text escaped the general way
};

}  // namespace Tundralis
