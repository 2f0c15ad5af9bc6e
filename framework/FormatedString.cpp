#include "framework/FormatedString.h"

#include "framework/ArgumentError.h"
#include "framework/TypeExtensions.h"
#include "platform/core/Invariant.h"
#include "platform/core/Log.h"

namespace {

using Brask::ArgumentError;
using Engine::Invariant::EqualsIgnoreCase;

struct Placeholder {
    size_t begin = 0;
    size_t end = 0;  // one past the closing brace
    std::string_view name;
    std::string_view format;  // empty when none
};

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNamePart(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// "{" name [":" format] "}", where the opening brace has no "{" before it and
// the closing one no "}" after it; format is one or more non-"}" characters.
std::vector<Placeholder> Scan(std::string_view text) {
    std::vector<Placeholder> found;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '{' || (i > 0 && text[i - 1] == '{')) {
            ++i;
            continue;
        }
        size_t at = i + 1;
        if (at >= text.size() || !IsNameStart(text[at])) {
            ++i;
            continue;
        }
        const size_t nameBegin = at;
        while (at < text.size() && IsNamePart(text[at])) ++at;
        Placeholder placeholder;
        placeholder.name = text.substr(nameBegin, at - nameBegin);
        if (at < text.size() && text[at] == ':') {
            const size_t formatBegin = at + 1;
            const size_t close = text.find('}', formatBegin);
            if (close == std::string_view::npos || close == formatBegin) {
                ++i;
                continue;
            }
            placeholder.format = text.substr(formatBegin, close - formatBegin);
            at = close;
        }
        if (at >= text.size() || text[at] != '}' || (at + 1 < text.size() && text[at + 1] == '}')) {
            ++i;
            continue;
        }
        placeholder.begin = i;
        placeholder.end = at + 1;
        found.push_back(placeholder);
        i = at + 1;
    }
    return found;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += ", ";
        joined += parts[i];
    }
    return joined;
}

struct Filled {
    std::string selector;
    Brask::TextFormat::Arg value;
};

const Filled* FindIgnoreCase(const std::vector<Filled>& values, std::string_view name) {
    for (const Filled& entry : values)
        if (EqualsIgnoreCase(entry.selector, name)) return &entry;
    return nullptr;
}

void CheckPlaceholders(const std::vector<Placeholder>& placeholders) {
    for (size_t i = 0; i < placeholders.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (EqualsIgnoreCase(placeholders[i].name, placeholders[j].name))
                throw ArgumentError("Duplicate placeholder '{" + std::string(placeholders[i].name) + "}' found in template.");
}

std::vector<Filled> CollectValues(const FormatedString::Variables& variables) {
    std::vector<Filled> values;
    for (const auto& variable : variables) {
        if (variable == nullptr) continue;
        const std::string& selector = variable->Selector();
        if (Engine::Invariant::Trim(selector).empty()) throw ArgumentError("Variable with empty Selector.");
        if (FindIgnoreCase(values, selector) != nullptr)
            throw ArgumentError("Duplicate variable Selector '" + selector + "'.");
        Filled entry{selector, {}};
        const FormatedStringVariable<>& named = *variable;
        if (!named.TryGetValue(entry.value))
            throw ArgumentError("Type '" + Brask::TypeExtensions::GetFullName(typeid(named)) +
                                "' does not expose a readable 'Value'.");
        values.push_back(std::move(entry));
    }
    return values;
}

void CompareNames(const std::vector<Placeholder>& placeholders, const std::vector<Filled>& values) {
    std::vector<std::string> missing;
    for (const Placeholder& placeholder : placeholders)
        if (FindIgnoreCase(values, placeholder.name) == nullptr) missing.emplace_back(placeholder.name);
    if (!missing.empty()) throw ArgumentError("Missing variables for: " + Join(missing));

    std::vector<std::string> unused;
    for (const Filled& entry : values) {
        bool used = false;
        for (const Placeholder& placeholder : placeholders)
            used = used || EqualsIgnoreCase(placeholder.name, entry.selector);
        if (!used) unused.push_back(entry.selector);
    }
    if (!unused.empty()) throw ArgumentError("Unused variables provided: " + Join(unused));
}

}  // namespace

std::string FormatedString::Build() const {
    if (_variables.empty()) return _template;

    const std::vector<Placeholder> placeholders = Scan(_template);
    CheckPlaceholders(placeholders);
    const std::vector<Filled> values = CollectValues(_variables);
    CompareNames(placeholders, values);

    std::string result;
    result.reserve(_template.size() + 16);
    size_t copied = 0;
    for (const Placeholder& placeholder : placeholders) {
        result.append(_template, copied, placeholder.begin - copied);
        const Filled* filled = FindIgnoreCase(values, placeholder.name);
        result += Brask::TextFormat::ToString(filled->value, placeholder.format);
        copied = placeholder.end;
    }
    result.append(_template, copied, std::string::npos);

    Engine::Invariant::ReplaceAll(result, "{{", "{");
    Engine::Invariant::ReplaceAll(result, "}}", "}");
    return result;
}

void FormatedString::Check(bool compareNames) const {
    const std::vector<Placeholder> placeholders = Scan(_template);
    CheckPlaceholders(placeholders);
    const std::vector<Filled> values = CollectValues(_variables);
    if (compareNames) CompareNames(placeholders, values);
}

void FormatedString::OnValidate() const {
    try {
        Check(!_variables.empty());
    } catch (const ArgumentError& error) {
        Engine::Log::Error("FormatedString " + _template + " validation failed: " + error.what());
    }
}

void FormatedString::LogFormated() const { Engine::Log::Info(Build()); }

void FormatedString::LogTypeVariables() const {
    for (const auto& variable : _variables)
        if (const Variable* named = variable.get()) Engine::Log::Info(Brask::TypeExtensions::GetName(typeid(*named)));
}

FormatedString::Variables FormatedString::CloneVariables(const Variables& variables) {
    Variables copies;
    copies.reserve(variables.size());
    for (const auto& variable : variables) copies.push_back(variable ? variable->Clone() : nullptr);
    return copies;
}

FormatedString::Variable* FormatedString::FindBySelector(std::string_view selector) const {
    for (const auto& variable : _variables)
        if (variable != nullptr && variable->Selector() == selector) return variable.get();
    return nullptr;
}

void FormatedString::ThrowCast(const Variable& variable, std::type_index wanted) {
    throw Brask::InvalidCastError("Unable to cast object of type '" + Brask::TypeExtensions::GetName(typeid(variable)) +
                                  "' to type '" + Brask::TypeExtensions::GetName(wanted) + "'.");
}
