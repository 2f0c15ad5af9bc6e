#pragma once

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
    ~AnalyticsRecord() override;
    AnalyticsRecord(const AnalyticsRecord& other);
    AnalyticsRecord& operator=(const AnalyticsRecord&) = delete;

    AnalyticsRecord& Int(std::string_view member, long long value, bool key);
    AnalyticsRecord& Text(std::string_view member, std::string_view value, bool key);
    // A list of objects, each row's members in order; the record keeps its own copy.
    AnalyticsRecord& List(std::string_view member, const std::vector<Row>& rows, bool key);
    AnalyticsRecord& Count(std::string_view member, int value, bool serialised);

    const std::string& EventName() const;
    std::string Context() const;

    int Value() const override;
    const std::string& MergeKey() const override;
    std::unique_ptr<IBatch> Add(const IBatch& other) const override;
    void SendEvent(IAnalyticsEventSink& sink, bool log) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Tundralis
