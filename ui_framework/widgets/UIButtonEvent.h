#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace Brask::UICore {

// The listener list of one button event. A listener is added once: adding
// one equal to a listener already there does nothing.
class UIButtonEvent {
public:
    // A callback without arguments. A member function of an object equals
    // every other for the same object and method, and is skipped once its
    // object (a scene object) is freed; any other callable equals only its
    // own copies, so keep the Action to remove it later. Make a member
    // action while its object lives (keep it to remove it after).
    class Action {
    public:
        Action() = default;

        template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&> &&
                                                          !std::is_same_v<std::decay_t<F>, Action>>>
        Action(F call) : _call(std::move(call)), _identity(std::make_shared<char>()) {}

        template <typename T>
        Action(T* target, void (T::*method)()) : _target(target), _methodType(&typeid(method)) {
            static_assert(sizeof(method) <= sizeof(_method), "member function pointer too large");
            std::memcpy(_method.data(), &method, sizeof(method));
            if constexpr (std::is_base_of_v<Engine::Object, T>) {
                if (target != nullptr) _life = target->Life();
                _tracksLife = true;
            }
            if (target != nullptr) _call = [target, method] { (target->*method)(); };
        }

        // False for an empty action and for one whose object is gone.
        bool IsCallable() const {
            if (!_call) return false;
            if (!_tracksLife) return true;
            const auto life = _life.lock();
            return life != nullptr && life->object != nullptr;
        }
        void operator()() const {
            if (IsCallable()) _call();
        }

        friend bool operator==(const Action& a, const Action& b) {
            if (a._methodType != nullptr || b._methodType != nullptr)
                return a._target == b._target && a._methodType != nullptr && b._methodType != nullptr &&
                       *a._methodType == *b._methodType && a._method == b._method;
            return a._identity != nullptr && a._identity == b._identity;
        }

    private:
        std::function<void()> _call;
        std::shared_ptr<char> _identity;
        const void* _target = nullptr;
        const std::type_info* _methodType = nullptr;
        std::array<unsigned char, 16> _method{};
        std::weak_ptr<Engine::ObjectLife> _life;
        bool _tracksLife = false;
    };

    // Appends unless an equal listener is there.
    void AddListener(const Action& action);
    // Removes the first equal listener.
    void RemoveListener(const Action& action);
    void RemoveAllListeners() { _actions.clear(); }
    // Calls the listeners of the list as it is now, in order, skipping absent
    // ones; listeners may change the list meanwhile.
    void Invoke() const;
    size_t ListenerCount() const { return _actions.size(); }

private:
    std::vector<Action> _actions;
};

}  // namespace Brask::UICore
