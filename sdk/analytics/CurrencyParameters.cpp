/*
 * Holds one currency change from its creation to the sink call that reports it. Set derives the
 * merge key from the direction, currency and place; records with equal keys can then be merged,
 * copied into reused records and finally sent.
 */
#include "sdk/analytics/CurrencyParameters.h"

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "sdk/analytics/IAnalyticsEventSink.h"

namespace Tundralis {

CurrencyParameters::CurrencyParameters(bool soft, bool incoming, std::int64_t amount, std::int64_t total,
                                       std::string_view place) {
    Set(soft, incoming, amount, total, place);
}

// The key is rebuilt with the fields so the two cannot disagree. A soft outgoing change at "Shop"
// gives the lines CurrencyParameters, soft, out, Shop. The place comes last, so a line break
// inside it cannot be mistaken for another part. Amount and total are left out, as they differ
// between changes that should merge.
void CurrencyParameters::Set(bool soft, bool incoming, std::int64_t amount, std::int64_t total,
                             std::string_view place) {
    _soft = soft;
    _incoming = incoming;
    _amount = amount;
    _total = total;
    _place = place;
    _key.assign("CurrencyParameters\n");
    _key.append(soft ? "soft" : "hard");
    _key.append(incoming ? "\nin\n" : "\nout\n");
    _key.append(_place);
}

std::unique_ptr<IBatch> CurrencyParameters::Add(const IBatch& other) const {
    auto merged = std::make_unique<CurrencyParameters>(*this);
    merged->Merge(other);
    return merged;
}

// Does not compare keys, so the caller must have done that. Merging amount 5, total 115 into
// amount 10, total 110 leaves amount 15, total 110.
void CurrencyParameters::Merge(const IBatch& other) { _amount += other.Value(); }

std::unique_ptr<IBatch> CurrencyParameters::Clone() const { return std::make_unique<CurrencyParameters>(*this); }

bool CurrencyParameters::CopyInto(IBatch& into) const {
    auto* record = dynamic_cast<CurrencyParameters*>(&into);
    if (record == nullptr) return false;
    // Copying onto itself is skipped but still succeeds. The log buffer _line is not copied, as
    // SendEvent refills it before each use.
    if (record != this) {
        record->_soft = _soft;
        record->_incoming = _incoming;
        record->_amount = _amount;
        record->_total = _total;
        record->_place = _place;
        record->_key = _key;
    }
    return true;
}

void CurrencyParameters::SendEvent(IAnalyticsEventSink& sink, bool log) const {
    if (log) {
        _line.assign("[Analytics] ");
        _line.append(_soft ? "soft" : "hard");
        _line.append(_incoming ? "_income " : "_outcome ");
        Engine::JsonText::AppendInteger(_line, _amount);
        _line.push_back(' ');
        Engine::JsonText::AppendInteger(_line, _total);
        _line.push_back(' ');
        _line.append(_place);
        Engine::Log::Info(_line);
    }
    if (_soft && _incoming) sink.SendSoftIncomeEvent(_amount, _total, _place);
    else if (_soft) sink.SendSoftOutcomeEvent(_amount, _total, _place);
    else if (_incoming) sink.SendHardIncomeEvent(_amount, _total, _place);
    else sink.SendHardOutcomeEvent(_amount, _total, _place);
}

}  // namespace Tundralis
