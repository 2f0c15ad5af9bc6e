#include "sdk/analytics/CurrencyParameters.h"

#include "platform/core/Log.h"
#include "sdk/analytics/IAnalyticsEventSink.h"

namespace Tundralis {

CurrencyParameters::CurrencyParameters(bool soft, bool incoming, std::int64_t amount, std::int64_t total,
                                       std::string_view place)
    : _soft(soft), _incoming(incoming), _amount(amount), _total(total), _place(place) {
    _key = std::string("CurrencyParameters\n") + (soft ? "soft" : "hard") + (incoming ? "\nin\n" : "\nout\n") + _place;
}

std::unique_ptr<IBatch> CurrencyParameters::Add(const IBatch& other) const {
    return std::make_unique<CurrencyParameters>(_soft, _incoming, _amount + other.Value(), _total, _place);
}

void CurrencyParameters::SendEvent(IAnalyticsEventSink& sink, bool log) const {
    if (log)
        Engine::Log::Info(std::string("[Analytics] ") + (_soft ? "soft" : "hard") + (_incoming ? "_income " : "_outcome ") +
                          std::to_string(_amount) + " " + std::to_string(_total) + " " + _place);
    if (_soft && _incoming) sink.SendSoftIncomeEvent(_amount, _total, _place);
    else if (_soft) sink.SendSoftOutcomeEvent(_amount, _total, _place);
    else if (_incoming) sink.SendHardIncomeEvent(_amount, _total, _place);
    else sink.SendHardOutcomeEvent(_amount, _total, _place);
}

}  // namespace Tundralis
