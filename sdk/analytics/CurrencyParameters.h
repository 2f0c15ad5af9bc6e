#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/analytics/IBatch.h"

namespace Tundralis {

// A Coins (soft) or Gems (hard) change, sent as one of the SDK's four
// currency events. Merges add the amounts and keep the first total.
class CurrencyParameters final : public IBatch {
public:
    CurrencyParameters(bool soft, bool incoming, std::int64_t amount, std::int64_t total, std::string_view place);
    // Makes this record another change, reusing its buffers.
    void Set(bool soft, bool incoming, std::int64_t amount, std::int64_t total, std::string_view place);

    bool Soft() const { return _soft; }
    bool Incoming() const { return _incoming; }
    std::int64_t Amount() const { return _amount; }
    std::int64_t Total() const { return _total; }
    const std::string& Place() const { return _place; }

    int Value() const override { return static_cast<int>(_amount); }
    const std::string& MergeKey() const override { return _key; }
    std::unique_ptr<IBatch> Add(const IBatch& other) const override;
    void SendEvent(IAnalyticsEventSink& sink, bool log) const override;
    void Merge(const IBatch& other) override;
    std::unique_ptr<IBatch> Clone() const override;
    bool CopyInto(IBatch& into) const override;

private:
    bool _soft = false;
    bool _incoming = false;
    std::int64_t _amount = 0;
    std::int64_t _total = 0;
    std::string _place;
    std::string _key;
    mutable std::string _line;
};

}  // namespace Tundralis
