// The JSON text writer and its check that a text is JSON exactly as the JSON
// library writes it back (the SDK stand-in copies such envelopes instead of
// reading them). Any input: a text said to be as written reads back and is
// written again byte for byte; the input written as a string, by either rule
// for broken UTF-8, reads back, and by the library's rule is its bytes.
#include <nlohmann/json.hpp>

#include "fuzz/support/FuzzSupport.h"
#include "platform/core/JsonText.h"

FUZZ_TARGET(data, size) {
    using Engine::JsonText;
    const std::string_view text = Fuzz::Text(data, size);
    const auto replace = nlohmann::ordered_json::error_handler_t::replace;

    if (JsonText::IsAsWritten(text)) {
        const nlohmann::ordered_json read = nlohmann::ordered_json::parse(text, nullptr, false);
        Fuzz::Check(!read.is_discarded(), "a text said to be as written does not read", text);
        if (!read.is_discarded())
            Fuzz::Check(read.dump(-1, ' ', false, replace) == text, "a text said to be as written comes back changed",
                        text);
    }

    std::string written;
    JsonText::AppendString(written, text, JsonText::BrokenUtf8::PerSequence);
    Fuzz::Check(written == nlohmann::ordered_json(std::string(text)).dump(-1, ' ', false, replace),
                "a string is not the library's bytes", text);
    written.clear();
    JsonText::AppendString(written, text, JsonText::BrokenUtf8::PerByte);
    const nlohmann::ordered_json back = nlohmann::ordered_json::parse(written, nullptr, false);
    Fuzz::Check(back.is_string(), "a string with one replacement per bad byte does not read back", text);
    if (JsonText::IsValidUtf8(text) && back.is_string())
        Fuzz::Check(back.get<std::string>() == text, "a valid text does not read back the same", text);
    return 0;
}
