/*
 * Turns a held value into its written text; ToText and AppendText copy a text directly and send
 * the rest through PutNumberText.
 */
#include "framework/save/DataValue.h"

#include <charconv>
#include <cstring>

#include "platform/core/Invariant.h"

namespace Brask {

std::string DataValue::ToText() const {
    if (const std::string* text = AsText()) return *text;
    std::string text;
    AppendText(text);
    return text;
}

void DataValue::AppendText(std::string& out) const {
    if (const std::string* text = AsText()) {
        out += *text;
        return;
    }
    char room[MaxNumberText];
    out.append(room, static_cast<std::size_t>(PutNumberText(room) - room));
}

// No terminator is written; the returned end is the only mark of the length, and for a missing
// value or a text it equals `to`.
char* DataValue::PutNumberText(char* to) const {
    switch (GetKind()) {
        case Kind::Missing: return to;
        case Kind::Bool: {
            const std::string_view text = std::get<bool>(_value) ? "True" : "False";
            std::memcpy(to, text.data(), text.size());
            return to + text.size();
        }
        // The error code needs no check: the longest int32 or int64 text has 20 characters and the
        // room is 32.
        case Kind::Int: return std::to_chars(to, to + MaxNumberText, std::get<std::int32_t>(_value)).ptr;
        case Kind::Long: return std::to_chars(to, to + MaxNumberText, std::get<std::int64_t>(_value)).ptr;
        case Kind::Float: return Engine::Invariant::PutTo(to, std::get<float>(_value));
        case Kind::Double: return Engine::Invariant::PutTo(to, std::get<double>(_value));
        case Kind::Text: return to;
    }
    return to;
}

}  // namespace Brask
