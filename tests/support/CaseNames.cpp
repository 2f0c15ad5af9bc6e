/*
 * Builds the name in one pass over the text, adding a separating underscore only where the name
 * does not already end in one, so runs of separators leave one and leading ones none.
 */
#include "tests/support/CaseNames.h"

#include <cctype>

namespace Tests {

namespace {

const char* SignWord(char c) {
    switch (c) {
        case '-': return "Minus";
        case '+': return "Plus";
        case '.': return "Dot";
        case ',': return "Comma";
        case '%': return "Percent";
        case '#': return "Hash";
        case ':': return "Colon";
        case ';': return "Semicolon";
        case '\'': return "Quote";
        case '"': return "Quote";
        case '\\': return "Backslash";
        case '(': return "Open";
        case ')': return "Close";
        case '{': return "Brace";
        case '}': return "Unbrace";
        case '/': return "Slash";
        case '*': return "Star";
        case '=': return "Equals";
        case '<': return "Less";
        case '>': return "Greater";
        default: return nullptr;
    }
}

void Separate(std::string& name) {
    if (!name.empty() && name.back() != '_') name += '_';
}

}  // namespace

std::string CaseName(std::string_view text) {
    std::string name;
    for (const char c : text) {
        // The cast matters: isalnum is undefined for most negative values, which a signed char
        // holds for bytes above 127.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
        } else if (const char* word = SignWord(c)) {
            // "3<5" becomes "3_Less_5"; in "<=" the underscore left by the first word serves the
            // second too.
            Separate(name);
            name += word;
            name += '_';
        } else {
            Separate(name);
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
}

}  // namespace Tests
