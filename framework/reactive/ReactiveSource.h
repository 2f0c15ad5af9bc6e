#pragma once

#include <memory>
#include <type_traits>

#include "framework/IDisposable.h"

namespace Brask::Reactive {

// A view's registered source (its view model), held shared while it is
// registered. Sources are the same when they are the same object.
class ReactiveSource {
public:
    ReactiveSource() = default;
    template <typename S>
    ReactiveSource(const std::shared_ptr<S>& source) : _object(std::const_pointer_cast<std::remove_const_t<S>>(source)) {
        if (source == nullptr) return;
        if constexpr (std::is_polymorphic_v<S>) {
            _identity = dynamic_cast<const void*>(source.get());
            _disposable = dynamic_cast<IDisposable*>(const_cast<std::remove_const_t<S>*>(source.get()));
        } else {
            _identity = source.get();
        }
    }

    bool IsPresent() const { return _identity != nullptr; }
    const void* Identity() const { return _identity; }
    bool IsSameAs(const ReactiveSource& other) const { return _identity == other._identity; }

    // Null when the source is not disposable.
    IDisposable* Disposable() const { return _disposable; }
    std::shared_ptr<IDisposable> SharedDisposable() const {
        return _disposable ? std::shared_ptr<IDisposable>(_object, _disposable) : nullptr;
    }
    void Dispose() const {
        if (_disposable) _disposable->Dispose();
    }

private:
    std::shared_ptr<void> _object;
    const void* _identity = nullptr;
    IDisposable* _disposable = nullptr;
};

}  // namespace Brask::Reactive
