#pragma once

#include <memory>
#include <utility>

namespace Tundralis {

// An event listener removed during a raise still runs in that raise, so a view
// model rebuilt or freed by one listener would be reached by its own. Each
// handler checks the token, which dies with the view model or its Dispose.
class AliveToken {
public:
    template <typename F>
    auto Guard(F handler) const {
        return [alive = std::weak_ptr<const char>(_alive), handler = std::move(handler)](auto&&... args) {
            if (!alive.expired()) handler(std::forward<decltype(args)>(args)...);
        };
    }
    void Kill() { _alive.reset(); }

private:
    std::shared_ptr<const char> _alive = std::make_shared<const char>('\0');
};

}  // namespace Tundralis
