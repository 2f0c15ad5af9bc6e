/*
 * Parses a configured text and its built-in default into shared immutable documents and picks the
 * one to serve. Both pointers are kept, because As may still need the default when the chosen
 * document does not fit the requested type.
 */
#include "spine/settings/remote/RemoteJsonDocument.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "spine/helpers/TryParse.h"

namespace Tundralis {

namespace {

const nlohmann::json& NullJson() {
    static const nlohmann::json null;  // immutable, shared by every empty document
    return null;
}

// Unreadable text and a JSON null both give a null pointer, so callers have one case to test. The
// document is copied because it must outlive the callback.
std::shared_ptr<const nlohmann::json> ParseText(std::string_view text) {
    std::shared_ptr<const nlohmann::json> parsed;
    bool isNull = false;
    const bool read = TryParse::Read(
        text, [&parsed](const nlohmann::json& document) { parsed = std::make_shared<const nlohmann::json>(document); },
        isNull);
    return read && !isNull ? parsed : nullptr;
}

}  // namespace

RemoteJsonDocument::RemoteJsonDocument() = default;
RemoteJsonDocument::~RemoteJsonDocument() = default;
RemoteJsonDocument::RemoteJsonDocument(RemoteJsonDocument&&) noexcept = default;
RemoteJsonDocument& RemoteJsonDocument::operator=(RemoteJsonDocument&&) noexcept = default;

// Equal texts are parsed once and share one pointer, which As compares to know that no second text
// is left to try. With an unreadable text and the default "{}", _document takes the default's
// pointer and the flag becomes true; if neither parses, both stay null and the flag false.
RemoteJsonDocument RemoteJsonDocument::Parse(std::string_view text, std::string_view builtInDefault) {
    RemoteJsonDocument result;
    result._builtInDefault = text == builtInDefault ? nullptr : ParseText(builtInDefault);
    result._document = ParseText(text);
    if (text == builtInDefault) result._builtInDefault = result._document;
    if (result._document == nullptr) {
        result._document = result._builtInDefault;
        result._usesBuiltInDefault = result._document != nullptr;
    }
    return result;
}

// The reference is either into this object's document or to the shared null, so callers never test
// a pointer.
const nlohmann::json& RemoteJsonDocument::Json() const { return _document ? *_document : NullJson(); }

const nlohmann::json& RemoteJsonDocument::BuiltInDefaultJson() const {
    return _builtInDefault ? *_builtInDefault : NullJson();
}

bool RemoteJsonDocument::IsNull(const nlohmann::json& json) { return json.is_null(); }

void RemoteJsonDocument::ReportConversionFailure(const nlohmann::json& json, const char* reason) {
    Engine::Log::Error(TryParse::FailureMessage(json.dump()) + " " + reason);
}

}  // namespace Tundralis
