#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Component.h"

namespace Brask::Reactive {

// Disposes what was registered on it when its object is destroyed. The same
// disposable may be listed twice.
class OnDestroyDisposer : public Engine::Component {
public:
    void RegisterDisposable(std::shared_ptr<IDisposable> disposable);
    // Removes the first entry that is this object.
    void UnregisterDisposable(const IDisposable* disposable);

    size_t Count() const { return _disposables.size(); }

protected:
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<IDisposable>> _disposables;
};

}  // namespace Brask::Reactive
