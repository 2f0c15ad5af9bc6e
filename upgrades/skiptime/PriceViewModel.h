#pragma once

#include <functional>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Tundralis {

// A price button: the currency's icon, the price as an integer text and the
// action its click runs.
class PriceViewModel final : public Brask::IDisposable {
public:
    PriceViewModel(std::string icon, std::string firstText, std::function<void()> action)
        : _icon(std::move(icon)), _priceText(std::move(firstText)), _action(std::move(action)) {}

    const std::string& Icon() const { return _icon; }
    Brask::Reactive::IReactiveProperty<std::string>& PriceText() { return _priceText; }
    void SetPrice(int price) { _priceText.SetValue(std::to_string(price)); }
    void HandleClick() {
        if (_action) _action();
    }
    void Dispose() override { _action = nullptr; }

private:
    std::string _icon;
    Brask::Reactive::ReactiveProperty<std::string> _priceText;
    std::function<void()> _action;
};

}  // namespace Tundralis
