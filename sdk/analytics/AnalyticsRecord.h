#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/analytics/IBatch.h"

namespace Tundralis {

// A record sent as the SDK's plain event with its members as one compact
// JSON object, in the order they were added. The builder calls name each
// member and whether the merge key compares it; the count member is what a
// merge adds the other record's Value to (serialised only where asked).
// The members are kept flat (lists already as their JSON text) and the merge
// key as bytes, so a record that is reset and refilled, copied over another
// or sent allocates nothing once its buffers have grown.
class AnalyticsRecord final : public IBatch {
public:
    using FieldValue = std::variant<long long, std::string>;
    struct Field {
        std::string name;
        FieldValue value;
    };
    using Row = std::vector<Field>;

    // kind: the record class, part of the merge key.
    AnalyticsRecord(std::string_view kind, std::string_view eventName);
    // An empty record to be filled after a Reset.
    AnalyticsRecord();
    ~AnalyticsRecord() override;
    AnalyticsRecord(const AnalyticsRecord& other);
    // Reuses this record's buffers.
    AnalyticsRecord& operator=(const AnalyticsRecord& other);

    // Empties the record for a new one, keeping its buffers.
    AnalyticsRecord& Reset(std::string_view kind, std::string_view eventName);
    // A member named twice keeps its first place and takes the later value.
    AnalyticsRecord& Int(std::string_view member, long long value, bool key);
    AnalyticsRecord& Text(std::string_view member, std::string_view value, bool key);
    // A list of objects, each row's members in order; the record keeps its own copy.
    AnalyticsRecord& List(std::string_view member, const std::vector<Row>& rows, bool key);
    AnalyticsRecord& Count(std::string_view member, int value, bool serialised);

    const std::string& EventName() const;
    std::string Context() const;
    // The context written into `out` (replacing what it held).
    void WriteContext(std::string& out) const;

    int Value() const override;
    const std::string& MergeKey() const override;
    std::unique_ptr<IBatch> Add(const IBatch& other) const override;
    void SendEvent(IAnalyticsEventSink& sink, bool log) const override;
    void Merge(const IBatch& other) override;
    std::unique_ptr<IBatch> Clone() const override;
    bool CopyInto(IBatch& into) const override;

private:
    enum class Form : unsigned char { Number, Text, Json };
    struct Member {
        std::string name;
        Form form = Form::Number;
        long long number = 0;
        std::string text;  // the text, or the list's JSON
    };

    Member& Place(std::string_view member);

    std::string _kind;
    std::string _eventName;
    // Only the first _memberCount are the record's; the others keep their buffers for reuse.
    std::vector<Member> _members;
    std::size_t _memberCount = 0;
    std::string _key;
    std::string _countMember;
    bool _countSerialised = false;
    int _count = 0;
    static constexpr std::size_t SentTextRoom = 2048;
    mutable std::string _context;
    mutable std::string _line;
};

}  // namespace Tundralis
