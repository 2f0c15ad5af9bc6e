/*
 * Keeps shared ownership of registered disposables, so each entry stays valid until it is
 * unregistered or its object is destroyed.
 */
#include "framework/reactive/OnDestroyDisposer.h"

#include <utility>

namespace Brask::Reactive {

void OnDestroyDisposer::RegisterDisposable(std::shared_ptr<IDisposable> disposable) {
    _disposables.push_back(std::move(disposable));
}

void OnDestroyDisposer::UnregisterDisposable(const IDisposable* disposable) {
    for (auto it = _disposables.begin(); it != _disposables.end(); ++it) {
        // One entry goes per call: with A, B, A listed, unregistering A leaves B, A, and A is
        // still disposed later.
        if (it->get() != disposable) continue;
        _disposables.erase(it);
        return;
    }
}

void OnDestroyDisposer::OnDestroy() {
    // Taken out first: a Dispose may register or unregister on us.
    std::vector<std::shared_ptr<IDisposable>> disposables = std::move(_disposables);
    _disposables.clear();
    for (const auto& disposable : disposables)
        if (disposable) disposable->Dispose();
}

}  // namespace Brask::Reactive
