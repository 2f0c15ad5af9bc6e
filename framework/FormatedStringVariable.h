#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "framework/TextFormat.h"

// A named value that fills the placeholder of the same name in a
// FormatedString. FormatedStringVariable<> is the base of every kind;
// FormatedStringVariable<T> adds the public Value.
template <typename T = void>
class FormatedStringVariable;

template <>
class FormatedStringVariable<void> {
public:
    FormatedStringVariable() = default;
    explicit FormatedStringVariable(std::string selector) : _selector(std::move(selector)) {}
    virtual ~FormatedStringVariable() = default;

    const std::string& Selector() const { return _selector; }

    // A shallow copy of the same kind.
    virtual std::unique_ptr<FormatedStringVariable<>> Clone() const {
        return std::make_unique<FormatedStringVariable<>>(*this);
    }

    // The value to write; false for a kind that has no readable Value.
    virtual bool TryGetValue(Brask::TextFormat::Arg& value) const {
        (void)value;
        return false;
    }

    FormatedStringVariable(const FormatedStringVariable&) = default;
    FormatedStringVariable& operator=(const FormatedStringVariable&) = default;

protected:
    std::string _selector;
};

template <typename T>
class FormatedStringVariable : public FormatedStringVariable<void> {
    static_assert(std::is_constructible_v<Brask::TextFormat::Arg, const T&>, "Value must be a number or a text");

public:
    FormatedStringVariable() = default;
    explicit FormatedStringVariable(std::string selector) : FormatedStringVariable<void>(std::move(selector)) {}
    FormatedStringVariable(std::string selector, T value)
        : FormatedStringVariable<void>(std::move(selector)), Value(std::move(value)) {}

    bool TryGetValue(Brask::TextFormat::Arg& value) const override {
        value = Brask::TextFormat::Arg(Value);
        return true;
    }

    T Value{};
};
