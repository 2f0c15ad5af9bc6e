#include "sdk/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "sdk/analytics/IAnalyticsEventSink.h"

namespace Tundralis {

namespace {

using Json = nlohmann::ordered_json;

// Texts that are no valid UTF-8 still make a valid document.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ToJson(const AnalyticsRecord::FieldValue& value) {
    if (const long long* number = std::get_if<long long>(&value)) return Json(*number);
    return Json(std::get<std::string>(value));
}

}  // namespace

struct AnalyticsRecord::Impl {
    std::string kind;
    std::string eventName;
    Json context = Json::object();
    Json keyParts = Json::array();
    std::string countMember;
    bool countSerialised = false;
    int count = 0;
    mutable std::string key;
};

AnalyticsRecord::AnalyticsRecord(std::string_view kind, std::string_view eventName)
    : _impl(std::make_unique<Impl>()) {
    _impl->kind = kind;
    _impl->eventName = eventName;
}

AnalyticsRecord::~AnalyticsRecord() = default;

AnalyticsRecord::AnalyticsRecord(const AnalyticsRecord& other) : _impl(std::make_unique<Impl>(*other._impl)) {}

AnalyticsRecord& AnalyticsRecord::Int(std::string_view member, long long value, bool key) {
    _impl->context[std::string(member)] = value;
    if (key) _impl->keyParts.push_back(value);
    _impl->key.clear();
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Text(std::string_view member, std::string_view value, bool key) {
    _impl->context[std::string(member)] = std::string(value);
    if (key) _impl->keyParts.push_back(std::string(value));
    _impl->key.clear();
    return *this;
}

AnalyticsRecord& AnalyticsRecord::List(std::string_view member, const std::vector<Row>& rows, bool key) {
    Json list = Json::array();
    for (const Row& row : rows) {
        Json object = Json::object();
        for (const Field& field : row) object[field.name] = ToJson(field.value);
        list.push_back(std::move(object));
    }
    if (key) _impl->keyParts.push_back(list);
    _impl->context[std::string(member)] = std::move(list);
    _impl->key.clear();
    return *this;
}

AnalyticsRecord& AnalyticsRecord::Count(std::string_view member, int value, bool serialised) {
    _impl->countMember = member;
    _impl->countSerialised = serialised;
    _impl->count = value;
    if (serialised) _impl->context[std::string(member)] = value;
    return *this;
}

const std::string& AnalyticsRecord::EventName() const { return _impl->eventName; }

std::string AnalyticsRecord::Context() const { return Dump(_impl->context); }

int AnalyticsRecord::Value() const { return _impl->count; }

const std::string& AnalyticsRecord::MergeKey() const {
    if (_impl->key.empty()) {
        Json parts = Json::array({_impl->kind, _impl->eventName});
        for (const Json& part : _impl->keyParts) parts.push_back(part);
        _impl->key = Dump(parts);
    }
    return _impl->key;
}

std::unique_ptr<IBatch> AnalyticsRecord::Add(const IBatch& other) const {
    auto merged = std::make_unique<AnalyticsRecord>(*this);
    merged->_impl->count += other.Value();
    if (merged->_impl->countSerialised) merged->_impl->context[merged->_impl->countMember] = merged->_impl->count;
    return merged;
}

void AnalyticsRecord::SendEvent(IAnalyticsEventSink& sink, bool log) const {
    const std::string context = Context();
    if (log) Engine::Log::Info("[Analytics] " + _impl->eventName + " " + context);
    sink.SendEvent(_impl->eventName, context);
}

}  // namespace Tundralis
