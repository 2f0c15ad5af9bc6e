#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/FormatedStringVariable.h"
#include "framework/InvalidCastError.h"

// A designer-written text with named placeholders ("{name}" or
// "{name:format}") filled from typed variables. "{{" and "}}" stay literal
// braces. Names and selectors match without regard to letter case.
class FormatedString {
public:
    using Variable = FormatedStringVariable<>;
    using Variables = std::vector<std::unique_ptr<Variable>>;  // an entry may be empty

    FormatedString() = default;
    explicit FormatedString(std::string templateText) : _template(std::move(templateText)) {}
    FormatedString(std::string templateText, Variables variables)
        : _template(std::move(templateText)), _variables(std::move(variables)) {}
    FormatedString(const FormatedString& other) : _template(other._template), _variables(CloneVariables(other._variables)) {}
    FormatedString& operator=(const FormatedString& other) {
        if (this != &other) {
            _template = other._template;
            _variables = CloneVariables(other._variables);
        }
        return *this;
    }
    FormatedString(FormatedString&&) noexcept = default;
    FormatedString& operator=(FormatedString&&) noexcept = default;

    const std::string& Template() const { return _template; }
    const Variables& GetVariables() const { return _variables; }

    // The finished text in the invariant culture. Without variables the
    // template comes back exactly as written. A mismatch between placeholders
    // and variables throws Brask::ArgumentError; a format a value cannot take
    // throws Brask::FormatError.
    std::string Build() const;

    // The first variable whose selector is exactly `selector` (letter case
    // counts), or null. Throws Brask::InvalidCastError when that variable is
    // of another kind.
    template <typename T>
    T* GetVariable(std::string_view selector) const {
        Variable* found = FindBySelector(selector);
        if (found == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr) ThrowCast(*found, typeid(T));
        return typed;
    }

    template <typename T>
    bool HasVariable(std::string_view selector) const {
        return GetVariable<T>(selector) != nullptr;
    }

    // Puts `variable` in place of the first one whose selector is exactly
    // `selector`, or appends it. The variable's own selector is not compared.
    template <typename T>
    void SetVariable(std::string_view selector, std::unique_ptr<T> variable) {
        for (auto& entry : _variables) {
            if (entry != nullptr && entry->Selector() == selector) {
                entry = std::move(variable);
                return;
            }
        }
        _variables.push_back(std::move(variable));
    }

    FormatedString Clone() const { return FormatedString(*this); }

    // Authoring check: logs "FormatedString <template> validation failed: <error>".
    void OnValidate() const;
    // Authoring aids: the built text, or the class of each variable, to the log.
    void LogFormated() const;
    void LogTypeVariables() const;

private:
    static Variables CloneVariables(const Variables& variables);
    Variable* FindBySelector(std::string_view selector) const;
    [[noreturn]] static void ThrowCast(const Variable& variable, std::type_index wanted);
    // Placeholders against variables; throws Brask::ArgumentError.
    void Check(bool compareNames) const;

    std::string _template;
    Variables _variables;
};
