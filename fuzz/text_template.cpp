// The text template scanner and the composite formatter. The input is a
// template, a NUL byte and the selectors of its variables separated by '|'
// (an int, a float and a text in turn). A template without variables comes
// back as written; any other either builds or throws the framework's errors,
// and a composite format's text stays within its bound.
#include <memory>

#include "framework/ArgumentError.h"
#include "framework/FloatFormatedStringVariable.h"
#include "framework/FormatError.h"
#include "framework/FormatedString.h"
#include "framework/IntFormatedStringVariable.h"
#include "framework/StringFormatedStringVariable.h"
#include "framework/TextFormat.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

FormatedString::Variables MakeVariables(std::string_view selectors) {
    FormatedString::Variables variables;
    if (selectors.empty()) return variables;
    std::size_t index = 0;
    for (std::string_view selector : Fuzz::Split(selectors, "|", 8)) {
        std::string name(selector);
        switch (index++ % 3) {
            case 0: variables.push_back(std::make_unique<IntFormatedStringVariable>(name, -1234)); break;
            case 1: variables.push_back(std::make_unique<FloatFormatedStringVariable>(name, 2.5f)); break;
            default: variables.push_back(std::make_unique<StringFormatedStringVariable>(name, "snow")); break;
        }
    }
    return variables;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const auto parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 2);
    const std::string templateText(parts[0]);

    if (parts.size() == 1) {
        Fuzz::Check(FormatedString(templateText).Build() == templateText, "a template without variables changed");
    } else {
        try {
            FormatedString text(templateText, MakeVariables(parts[1]));
            (void)text.Build();
        } catch (const Brask::ArgumentError&) {
        } catch (const Brask::FormatError&) {
        }
    }

    try {
        const std::string text = Brask::TextFormat::Format(templateText, -42, 3.25, "text", Brask::TimeSpan(1, 2, 3));
        // Items are bounded to a million characters in all, however many wide
        // ones the text holds; only the template's own literals come on top.
        Fuzz::Check(text.size() <= 1'000'000 + templateText.size(), "a composite format made a text past its bound");
    } catch (const Brask::FormatError&) {
    }
    return 0;
}
