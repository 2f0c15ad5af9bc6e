/*
 * Builds an analytics event from chained calls and writes it out as one JSON object for the sink.
 * Reset opens the merge key with the kind and event name, and each later call that asks for it
 * appends its value, so records to be merged must be filled by the same calls in the same order.
 * The first _memberCount slots of _members are live; later ones are spares whose string buffers
 * get reused. The count stays out of the key, which lets records that differ only in it be merged
 * by adding their counts.
 */
#include "sdk/analytics/AnalyticsRecord.h"

#include <cstdint>
#include <cstring>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "sdk/analytics/IAnalyticsEventSink.h"

namespace Tundralis {

namespace {

using Engine::JsonText;

// Texts that are no valid UTF-8 still make a valid document, as the JSON library writes them.
void AppendJsonString(std::string& out, std::string_view text) {
    JsonText::AppendString(out, text, JsonText::BrokenUtf8::PerSequence);
}

// The merge key is bytes: each part a tag, then its length and bytes (a
// text) or its eight bytes (a number), so no two different part lists meet.
void AppendKeyText(std::string& key, char tag, std::string_view text) {
    // The length in front keeps neighbouring texts apart: "ab" then "c" and "a" then "bc" hold the
    // same letters but give different keys. The length is copied in the machine's own byte order,
    // so a key is for comparing in memory, not for storing or sharing.
    const auto length = static_cast<std::uint32_t>(text.size());
    char bytes[sizeof length];
    std::memcpy(bytes, &length, sizeof length);
    key.push_back(tag);
    key.append(bytes, sizeof bytes);
    key.append(text);
}

void AppendKeyNumber(std::string& key, char tag, long long value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.push_back(tag);
    key.append(bytes, sizeof bytes);
}

void AppendFieldValue(std::string& out, const AnalyticsRecord::FieldValue& value) {
    if (const long long* number = std::get_if<long long>(&value)) JsonText::AppendInteger(out, *number);
    else AppendJsonString(out, std::get<std::string>(value));
}

// A row as a JSON object: a member named twice keeps its first place and
// takes the last value, as an object's member assignment does.
void AppendRow(std::string& out, const AnalyticsRecord::Row& row) {
    out.push_back('{');
    bool first = true;
    for (std::size_t i = 0; i < row.size(); ++i) {
        bool repeated = false;
        // A name is written at its first place only. For a=1, b=2, a=3 the first pass finds its
        // last match at index 2 and writes a as 3, the second writes b as 2, and the third is
        // skipped, giving {"a":3,"b":2}.
        for (std::size_t j = 0; j < i && !repeated; ++j) repeated = row[j].name == row[i].name;
        if (repeated) continue;
        std::size_t last = i;
        for (std::size_t j = i + 1; j < row.size(); ++j)
            if (row[j].name == row[i].name) last = j;
        if (!first) out.push_back(',');
        first = false;
        AppendJsonString(out, row[i].name);
        out.push_back(':');
        AppendFieldValue(out, row[last].value);
    }
    out.push_back('}');
}

// The field count comes first so that row boundaries show in the key: two rows of one field differ
// from one row of two. Every field goes in, even a repeated name that the JSON folds into one.
void AppendRowKey(std::string& key, const AnalyticsRecord::Row& row) {
    AppendKeyNumber(key, 'r', static_cast<long long>(row.size()));
    for (const AnalyticsRecord::Field& field : row) {
        AppendKeyText(key, 'n', field.name);
        if (const long long* number = std::get_if<long long>(&field.value)) AppendKeyNumber(key, 'i', *number);
        else AppendKeyText(key, 't', std::get<std::string>(field.value));
    }
}

}  // namespace

AnalyticsRecord::AnalyticsRecord(std::string_view kind, std::string_view eventName) {
    Reset(kind, eventName);
    // A queued record writes its event text when the batch goes, in a frame
    // that should not allocate: the room is made with the record, as a copy's is.
    _context.reserve(SentTextRoom);
    _line.reserve(SentTextRoom);
}

AnalyticsRecord::AnalyticsRecord() : AnalyticsRecord({}, {}) {}

AnalyticsRecord::~AnalyticsRecord() = default;

// Takes only the live members, so spare slots are left behind. The two send buffers are scratch
// space and are not copied.
AnalyticsRecord::AnalyticsRecord(const AnalyticsRecord& other)
    : _kind(other._kind),
      _eventName(other._eventName),
      _members(other._members.begin(), other._members.begin() + static_cast<std::ptrdiff_t>(other._memberCount)),
      _memberCount(other._memberCount),
      _key(other._key),
      _countMember(other._countMember),
      _countSerialised(other._countSerialised),
      _count(other._count) {
    // A queued copy writes its event text when the batch goes, in a frame
    // that should not allocate: the room is made with the copy.
    _context.reserve(SentTextRoom);
    _line.reserve(SentTextRoom);
}

AnalyticsRecord& AnalyticsRecord::operator=(const AnalyticsRecord& other) {
    if (this == &other) return *this;
    _kind = other._kind;
    _eventName = other._eventName;
    // Assigning slot by slot keeps the string buffers already here. Copying three members over a
    // record with five slots overwrites three and leaves two as spares.
    for (std::size_t i = 0; i < other._memberCount; ++i) {
        if (i < _members.size()) _members[i] = other._members[i];
        else _members.push_back(other._members[i]);
    }
    _memberCount = other._memberCount;
    _key = other._key;
    _countMember = other._countMember;
    _countSerialised = other._countSerialised;
    _count = other._count;
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Reset(std::string_view kind, std::string_view eventName) {
    _kind = kind;
    _eventName = eventName;
    // The slots are not cleared, so their old form, number and text remain until Place hands them
    // out again.
    _memberCount = 0;
    _key.clear();
    AppendKeyText(_key, 'k', kind);
    AppendKeyText(_key, 'e', eventName);
    _countMember.clear();
    _countSerialised = false;
    _count = 0;
    return *this;
}

// Finds the live member of that name or takes the next slot. A reused slot still holds old values,
// so the caller must set the form and the value that goes with it. The reference lasts only until
// the next new member, which may move the vector.
AnalyticsRecord::Member& AnalyticsRecord::Place(std::string_view member) {
    for (std::size_t i = 0; i < _memberCount; ++i)
        if (_members[i].name == member) return _members[i];
    if (_memberCount == _members.size()) _members.emplace_back();
    Member& placed = _members[_memberCount++];
    placed.name = member;
    return placed;
}

AnalyticsRecord& AnalyticsRecord::Int(std::string_view member, long long value, bool key) {
    Member& placed = Place(member);
    placed.form = Form::Number;
    placed.number = value;
    // Only the value enters the key, not the member's name; its position among the keyed calls
    // tells it apart.
    if (key) AppendKeyNumber(_key, 'i', value);
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Text(std::string_view member, std::string_view value, bool key) {
    Member& placed = Place(member);
    placed.form = Form::Text;
    placed.text = value;
    if (key) AppendKeyText(_key, 't', value);
    return *this;
}

AnalyticsRecord& AnalyticsRecord::List(std::string_view member, const std::vector<Row>& rows, bool key) {
    Member& placed = Place(member);
    placed.form = Form::Json;
    // Replaces whatever a reused slot held. No rows gives "[]".
    placed.text.assign(1, '[');
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i != 0) placed.text.push_back(',');
        AppendRow(placed.text, rows[i]);
    }
    placed.text.push_back(']');
    if (key) {
        AppendKeyNumber(_key, 'l', static_cast<long long>(rows.size()));
        for (const Row& row : rows) AppendRowKey(_key, row);
    }
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Count(std::string_view member, int value, bool serialised) {
    _countMember = member;
    _countSerialised = serialised;
    _count = value;
    if (serialised) {
        Member& placed = Place(member);
        placed.form = Form::Number;
        placed.number = value;
    }
    return *this;
}

const std::string& AnalyticsRecord::EventName() const { return _eventName; }

std::string AnalyticsRecord::Context() const {
    std::string context;
    WriteContext(context);
    return context;
}

void AnalyticsRecord::WriteContext(std::string& out) const {
    out.assign(1, '{');
    for (std::size_t i = 0; i < _memberCount; ++i) {
        const Member& member = _members[i];
        if (i != 0) out.push_back(',');
        AppendJsonString(out, member.name);
        out.push_back(':');
        switch (member.form) {
            case Form::Number: JsonText::AppendInteger(out, member.number); break;
            case Form::Text: AppendJsonString(out, member.text); break;
            // The list is already JSON, so it goes in unquoted; as a text it would arrive as a
            // string.
            case Form::Json: out.append(member.text); break;
        }
    }
    out.push_back('}');
}

int AnalyticsRecord::Value() const { return _count; }

const std::string& AnalyticsRecord::MergeKey() const { return _key; }

std::unique_ptr<IBatch> AnalyticsRecord::Add(const IBatch& other) const {
    auto merged = std::make_unique<AnalyticsRecord>(*this);
    merged->Merge(other);
    return merged;
}

// Takes nothing but Value from the other record and does not compare keys, so the caller must have
// matched them. Counts of 3 and 5 give 8, and a serialised count is rewritten in its existing
// place. The key stays as it was, so further records can still match.
void AnalyticsRecord::Merge(const IBatch& other) {
    _count += other.Value();
    if (_countSerialised) {
        Member& placed = Place(_countMember);
        placed.form = Form::Number;
        placed.number = _count;
    }
}

std::unique_ptr<IBatch> AnalyticsRecord::Clone() const { return std::make_unique<AnalyticsRecord>(*this); }

bool AnalyticsRecord::CopyInto(IBatch& into) const {
    auto* record = dynamic_cast<AnalyticsRecord*>(&into);
    // A batch of another type is left untouched and reported with false.
    if (record == nullptr) return false;
    *record = *this;
    return true;
}

void AnalyticsRecord::SendEvent(IAnalyticsEventSink& sink, bool log) const {
    // The text is built once for both the log line and the sink. This const method writes to the
    // record's own buffers, so one record must not be sent from two threads at once.
    WriteContext(_context);
    if (log) {
        _line.assign("[Analytics] ");
        _line.append(_eventName);
        _line.push_back(' ');
        _line.append(_context);
        Engine::Log::Info(_line);
    }
    sink.SendEvent(_eventName, _context);
}

}  // namespace Tundralis
