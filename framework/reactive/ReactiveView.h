#pragma once

#include <cstddef>
#include <type_traits>

namespace Brask::Reactive {

// The identity of a view that owns a group of bindings. Any object pointer
// converts to it; polymorphic objects are identified by their whole object,
// so a view reached through different bases is still the same view.
class ReactiveView {
public:
    ReactiveView() = default;
    ReactiveView(std::nullptr_t) {}
    template <typename V>
    ReactiveView(const V* view) : _identity(Identify(view)) {}

    const void* Get() const { return _identity; }
    friend bool operator==(ReactiveView a, ReactiveView b) { return a._identity == b._identity; }

private:
    template <typename V>
    static const void* Identify(const V* view) {
        if constexpr (std::is_polymorphic_v<V>) return view == nullptr ? nullptr : dynamic_cast<const void*>(view);
        else return static_cast<const void*>(view);
    }

    const void* _identity = nullptr;
};

}  // namespace Brask::Reactive
