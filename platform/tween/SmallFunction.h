/*
 * Stores one callable either in the object's own byte buffer or, if it is too big, behind a heap
 * pointer kept in that same buffer. The constructor picks the form and points _ops at a matching
 * table of functions; calls, moves and destruction then go through that table without knowing the
 * callable's type. A null _ops is the one mark of emptiness, so a callable that is moved away or
 * destroyed must leave it null.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <typename Signature, std::size_t Capacity>
class SmallFunction;

// Move-only callable with inline storage. A callable of at most Capacity
// bytes (alignment up to max_align_t, nothrow move) lives inside the object,
// so pooled owners store callbacks without touching the heap; anything larger
// goes to the heap (IsInline() tells which).
template <typename R, typename... Args, std::size_t Capacity>
class SmallFunction<R(Args...), Capacity> {
public:
    SmallFunction() noexcept = default;
    SmallFunction(std::nullptr_t) noexcept {}

    template <typename F, typename D = std::decay_t<F>,
              typename = std::enable_if_t<!std::is_same_v<D, SmallFunction> && std::is_invocable_r_v<R, D&, Args...>>>
    SmallFunction(F&& callable) {
        // An empty std::function or null pointer stays empty here instead of throwing when called.
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> ||
                      std::is_same_v<D, std::function<R(Args...)>>) {
            if (!callable) return;
        }
        if constexpr (FitsInline<D>()) {
            ::new (static_cast<void*>(_storage)) D(std::forward<F>(callable));
            _ops = &InlineOps<D>;
        } else {
            D* heap = new D(std::forward<F>(callable));
            ::new (static_cast<void*>(_storage)) D*(heap);
            _ops = &HeapOps<D>;
        }
    }

    SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
    SmallFunction& operator=(SmallFunction&& other) noexcept {
        if (this != &other) {
            // The old callable has to go first, because TakeFrom overwrites _storage without
            // destroying what is there. The self check above matters too: Reset would destroy the
            // very callable about to be taken.
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    SmallFunction(const SmallFunction&) = delete;
    SmallFunction& operator=(const SmallFunction&) = delete;
    ~SmallFunction() { Reset(); }

    void Reset() noexcept {
        if (_ops != nullptr) {
            _ops->destroy(_storage);
            _ops = nullptr;
        }
    }

    explicit operator bool() const noexcept { return _ops != nullptr; }
    bool IsInline() const noexcept { return _ops == nullptr || _ops->isInline; }

    // Precondition: not empty, since _ops is followed without a test; check the bool conversion
    // first.
    R operator()(Args... args) { return _ops->invoke(_storage, std::forward<Args>(args)...); }

    template <typename D>
    static constexpr bool FitsInline() {
        // A nothrow move is required because Ops::move is noexcept. With Capacity 48, a 48-byte
        // lambda stays inline and a 56-byte one goes to the heap.
        return sizeof(D) <= Capacity && alignof(D) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<D>;
    }

private:
    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*move)(void* to, void* from) noexcept;  // move-constructs and destroys the source
        void (*destroy)(void*) noexcept;
        bool isInline;
    };

    template <typename D>
    static constexpr Ops InlineOps{
        [](void* self, Args&&... args) -> R { return std::invoke(*static_cast<D*>(self), std::forward<Args>(args)...); },
        [](void* to, void* from) noexcept {
            D* source = static_cast<D*>(from);
            ::new (to) D(std::move(*source));
            source->~D();
        },
        [](void* self) noexcept { static_cast<D*>(self)->~D(); },
        true,
    };

    // Here _storage holds a D*, so a move copies the pointer and the callable stays where it is.
    // Ownership passes because TakeFrom clears the source's _ops.
    template <typename D>
    static constexpr Ops HeapOps{
        [](void* self, Args&&... args) -> R {
            return std::invoke(**static_cast<D**>(self), std::forward<Args>(args)...);
        },
        [](void* to, void* from) noexcept { ::new (to) D*(*static_cast<D**>(from)); },
        [](void* self) noexcept { delete *static_cast<D**>(self); },
        false,
    };

    void TakeFrom(SmallFunction& other) noexcept {
        if (other._ops == nullptr) return;
        other._ops->move(_storage, other._storage);
        _ops = other._ops;
        other._ops = nullptr;
    }

    // At least as big as a pointer, so the heap form fits even with a Capacity of 1.
    alignas(std::max_align_t) unsigned char _storage[Capacity < sizeof(void*) ? sizeof(void*) : Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace Engine
