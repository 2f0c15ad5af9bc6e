#include "spine/saving/SnapshotJson.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "framework/save/DataKeysHelper.h"
#include "framework/save/FieldJson.h"
#include "framework/save/ModelDataUpdates.h"
#include "framework/save/SimpleDataKeyStorage.h"

namespace Tundralis {

namespace {

constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// The most a text of `size` bytes takes quoted: six bytes for each
// ("\u001f"; a byte that starts no UTF-8 sequence takes three), the quotes,
// and the sixteen a block store writes past its bytes.
constexpr std::size_t QuotedRoom(std::size_t size) { return 6 * size + 2 + 16; }

template <std::size_t N>
void Put(char*& to, const char (&text)[N]) {
    std::memcpy(to, text, N - 1);
    to += N - 1;
}

void Put(char*& to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    to += text.size();
}

// Writes the text quoted at `to` when every byte is printable ASCII (quotes
// and backslashes escaped), the same bytes as the general escaper; answers
// false at the first other byte, `to` then left where it was.
bool PutPlainQuoted(char*& to, std::string_view text) {
    char* out = to;
    const char* from = text.data();
    const char* const end = from + text.size();
    *out++ = '"';
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi8(' '), quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    while (end - from >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        // Controls and, read as signed bytes, every byte from 0x80 on fall below ' '.
        const __m128i special = _mm_or_si128(_mm_cmplt_epi8(block, space),
                                             _mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)));
        const auto marks = static_cast<unsigned>(_mm_movemask_epi8(special));
        if (marks == 0) {
            from += 16;
            out += 16;
            continue;
        }
        const auto run = static_cast<std::size_t>(std::countr_zero(marks));
        from += run;
        out += run;
        const char c = *from++;
        if (c != '"' && c != '\\') return false;
        out[0] = '\\';
        out[1] = c;
        out += 2;
    }
#endif
    for (; from < end; ++from) {
        const char c = *from;
        if (kPlain[static_cast<unsigned char>(c)]) {
            *out++ = c;
            continue;
        }
        if (c != '"' && c != '\\') return false;
        out[0] = '\\';
        out[1] = c;
        out += 2;
    }
    *out++ = '"';
    to = out;
    return true;
}

// The slots' entries lie anywhere in the store: fetched a few ahead, the
// entries first, then (once they have come in) the texts they hold.
constexpr std::size_t EntriesAhead = 12;
constexpr std::size_t TextsAhead = 6;

}  // namespace

const SnapshotJson::Entry* SnapshotJson::Find(const Dict& dict, const std::string& key) {
    ++_lookups;
    // Save-alls store a group's values in its order: the key after the last
    // one found is mostly the next one asked for, and needs no hashing.
    auto found = dict.end();
    if (_nextValid && _next != dict.end() && _next->first == key) found = _next;
    else found = dict.find(key);
    if (found == dict.end()) return nullptr;
    _next = std::next(found);
    _nextValid = true;
    return &*found;
}

void SnapshotJson::Resolve(const Dict& dict, Group& group) {
    group.slots.clear();
    group.absent.clear();
    const std::vector<std::string>& simple = *group.simpleKeys;
    for (std::size_t i = 0; i < simple.size(); ++i) {
        const Entry* entry = Find(dict, simple[i]);
        if (entry == nullptr)
            group.absent.push_back({static_cast<std::uint32_t>(group.slots.size()), false, static_cast<std::uint32_t>(i)});
        group.slots.push_back(entry);
    }
    group.simpleCount = simple.size();
    group.compositeCovered = 0;
    AddCompositeSlots(dict, group);
    // Stored after the group's values.
    group.version = Find(dict, group.versionKey);
    group.resolved = true;
}

void SnapshotJson::AddCompositeSlots(const Dict& dict, Group& group) {
    if (group.compositeKeys == nullptr) return;
    const std::vector<std::string>& keys = group.compositeKeys->Keys();
    const std::vector<std::string>& simple = *group.simpleKeys;
    for (std::size_t i = group.compositeCovered; i < keys.size(); ++i) {
        // A key of both lists is the bag's once, where it came first.
        if (std::find(simple.begin(), simple.end(), keys[i]) != simple.end()) continue;
        const Entry* entry = Find(dict, keys[i]);
        if (entry == nullptr)
            group.absent.push_back({static_cast<std::uint32_t>(group.slots.size()), true, static_cast<std::uint32_t>(i)});
        group.slots.push_back(entry);
    }
    group.compositeCovered = keys.size();
}

void SnapshotJson::LookAgain(const Dict& dict, Group& group) {
    if (group.version == nullptr) group.version = Find(dict, group.versionKey);
    std::size_t kept = 0;
    for (const Absent& absent : group.absent) {
        const std::string& key = absent.composite ? group.compositeKeys->Keys()[absent.index] : (*group.simpleKeys)[absent.index];
        const Entry* entry = Find(dict, key);
        if (entry != nullptr) group.slots[absent.slot] = entry;
        else group.absent[kept++] = absent;
    }
    group.absent.resize(kept);
}

const std::string& SnapshotJson::VersionJson(Group& group) {
    const std::string_view read =
        group.version != nullptr ? std::string_view(group.version->second) : Brask::ModelDataUpdates::EmptyVersion;
    if (group.versionKnown && read == group.versionRead) return group.versionJson;
    // The version as a bag reads it back (a text that is no version reads as the empty one).
    const Brask::ModelDataUpdates versionOnly(group.group, read);
    group.versionRead.assign(read);
    group.versionJson.clear();
    Brask::FieldJson::AppendString(group.versionJson, versionOnly.DataVersion().ToString());
    group.versionKnown = true;
    return group.versionJson;
}

void SnapshotJson::Room(std::string& out, char*& to, std::size_t bytes) {
    const auto at = static_cast<std::size_t>(to - out.data());
    if (out.size() - at >= bytes) return;
    out.resize(std::max(out.size() * 2, at + bytes));
    to = out.data() + at;
}

void SnapshotJson::PutText(char*& to, std::string_view text) {
    if (PutPlainQuoted(to, text)) return;
    _scratch.clear();
    Brask::FieldJson::AppendString(_scratch, text);
    Put(to, _scratch);
}

std::string SnapshotJson::Build(const Brask::LocalSaveCombined& store,
                                const SavingModelData::KeysByGroup& compositeKeysByGroup, Brask::DataGroupKey left) {
    _lookups = 0;
    _nextValid = false;
    const Dict& dict = store.RawData().Dict;
    // Another generation may hold other entries at the addresses kept.
    const bool sameEntries = store.Generation() == _generation;
    const bool grown = dict.size() != _entries;
    const auto& all = Brask::DataKeysHelper::AllDataGroupKeys();
    if (_groups.size() != all.size()) {
        _groups.clear();
        _groups.resize(all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            Group& group = _groups[i];
            group.group = all[i];
            group.head = "{\"_dataGroup\":" + std::to_string(static_cast<std::int32_t>(all[i])) + ",\"_dataVersion\":";
            group.versionKey = Brask::ModelDataUpdates::GetDataVersionSaveKey(all[i]);
        }
    }
    for (Group& group : _groups) {
        const std::vector<std::string>* simple = &Brask::SimpleDataKeyStorage::GetSimpleKeysOfGroup(group.group);
        const auto composite = compositeKeysByGroup.find(group.group);
        const SavingModelData::KeySet* compositeKeys =
            composite != compositeKeysByGroup.end() ? &composite->second : nullptr;
        // Key lists only grow: a list that is shorter is another one.
        if (!sameEntries || !group.resolved || simple != group.simpleKeys || simple->size() != group.simpleCount ||
            compositeKeys != group.compositeKeys ||
            (compositeKeys != nullptr && compositeKeys->Size() < group.compositeCovered)) {
            group.simpleKeys = simple;
            group.compositeKeys = compositeKeys;
            Resolve(dict, group);
            continue;
        }
        // The store only grows between generations: a key it held is still
        // where it was, and one it did not can only have come with the growth.
        if (grown) LookAgain(dict, group);
        if (compositeKeys != nullptr && compositeKeys->Size() > group.compositeCovered) AddCompositeSlots(dict, group);
    }
    _generation = store.Generation();
    _entries = dict.size();

    std::string out;
    // The last document's length and a little more, or room for a save of the
    // usual shape (a key and a short value each), so it rarely grows.
    out.resize(std::max(_lastLength + _lastLength / 16, dict.size() * 96) + 4096);
    char* to = out.data();
    Put(to, "{\"_dataGroups\":[");
    bool firstGroup = true;
    for (Group& group : _groups) {
        if (group.group == left) continue;
        const std::string& version = VersionJson(group);
        Room(out, to, group.head.size() + version.size() + 16);
        if (!firstGroup) *to++ = ',';
        firstGroup = false;
        Put(to, group.head);
        Put(to, version);
        Put(to, ",\"_data\":[");
        bool firstPair = true;
        const std::size_t count = group.slots.size();
        const Entry* const* slots = group.slots.data();
        for (std::size_t i = 0; i < count; ++i) {
            if (i + EntriesAhead < count && slots[i + EntriesAhead] != nullptr) __builtin_prefetch(slots[i + EntriesAhead]);
            if (i + TextsAhead < count && slots[i + TextsAhead] != nullptr) {
                __builtin_prefetch(slots[i + TextsAhead]->first.data());
                __builtin_prefetch(slots[i + TextsAhead]->second.data());
            }
            const Entry* entry = slots[i];
            // Absent and empty values are not delivered, as in the bags.
            if (entry == nullptr || entry->second.empty()) continue;
            // Room for the pair however its texts are escaped.
            Room(out, to, QuotedRoom(entry->first.size()) + QuotedRoom(entry->second.size()) + 16);
            if (firstPair) Put(to, "{\"_k\":");
            else Put(to, ",{\"_k\":");
            firstPair = false;
            PutText(to, entry->first);
            Put(to, ",\"_v\":");
            PutText(to, entry->second);
            *to++ = '}';
        }
        Room(out, to, 2);
        Put(to, "]}");
    }
    Room(out, to, 2);
    Put(to, "]}");
    out.resize(static_cast<std::size_t>(to - out.data()));
    _lastLength = out.size();
    return out;
}

}  // namespace Tundralis
