#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_NODE_POOL_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_NODE_POOL_CHECKED 1
#endif
#ifdef ENGINE_NODE_POOL_CHECKED
#include <sanitizer/asan_interface.h>
#endif

namespace Engine {

// Nodes of one size handed out from blocks of many: a container that grows by
// hundreds of nodes makes a few allocations instead of one per node, and its
// nodes lie together in the order they were made. A freed node is kept for
// the next one; the blocks go with the pool. Not shared between threads.
class NodePool {
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;
    ~NodePool() {
        for (const Block& block : _blocks) {
            Unpoison(block.bytes, block.size);
            ::operator delete(block.bytes);
        }
    }

    // `size` and `align` are the node type's; a pool serves one node type
    // (another size goes to the heap: `Owns` tells which).
    void* Allocate(std::size_t size, std::size_t align) {
        if (_size == 0) _size = Rounded(size, align);
        if (!Owns(size, align)) return ::operator new(size);
        ++_inUse;
        if (_free != nullptr) {
            Free* node = _free;
            _free = node->next;
            --_freeCount;
            Unpoison(node, _size);
            return node;
        }
        if (_next == _end) Grow(0);
        void* node = _next;
        _next += _size;
        Unpoison(node, _size);
        return node;
    }
    void Deallocate(void* node, std::size_t size, std::size_t align) noexcept {
        if (!Owns(size, align)) {
            ::operator delete(node);
            return;
        }
        --_inUse;
        Keep(node);
    }
    // Room for `count` nodes in all without another block; before the first
    // node the size is not known yet, and the first block is made that large.
    void Reserve(std::size_t count) {
        if (_size == 0) {
            _pending = std::max(_pending, count);
            return;
        }
        const std::size_t room = _freeCount + static_cast<std::size_t>(_end - _next) / _size;
        if (count > _inUse + room) Grow(count - _inUse - room);
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t FirstBlock = 8;
    static constexpr std::size_t LargestBlock = 4096;

    void Keep(void* node) noexcept {
        Unpoison(node, sizeof(Free));
        auto* freed = static_cast<Free*>(node);
        freed->next = _free;
        _free = freed;
        ++_freeCount;
        // Under the address sanitizer a kept node reads as freed memory
        // (all but its link), as it would from the heap.
        Poison(static_cast<char*>(node) + sizeof(Free), _size - sizeof(Free));
    }
    static void Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef ENGINE_NODE_POOL_CHECKED
        ASAN_POISON_MEMORY_REGION(at, bytes);
#endif
    }
    static void Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef ENGINE_NODE_POOL_CHECKED
        ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#endif
    }
    static std::size_t Rounded(std::size_t size, std::size_t align) {
        size = std::max(size, sizeof(Free));
        return (size + align - 1) / align * align;
    }
    bool Owns(std::size_t size, std::size_t align) const {
        return align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__ && Rounded(size, align) == _size;
    }
    // A new block of at least `count` nodes (the blocks double up to a
    // limit); what was left of the last one goes to the free list.
    void Grow(std::size_t count) {
        for (; _next != _end; _next += _size) Keep(_next);
        const std::size_t nodes = std::max({count, _pending, _nextBlock});
        _pending = 0;
        _nextBlock = std::min(_nextBlock * 2, LargestBlock);
        // Listed before it is made, so a failed allocation leaves nothing unowned.
        _blocks.push_back(Block{});
        auto* block = static_cast<char*>(::operator new(nodes * _size));
        _blocks.back() = Block{block, nodes * _size};
        Poison(block, nodes * _size);
        _next = block;
        _end = block + nodes * _size;
    }

    struct Block {
        void* bytes = nullptr;
        std::size_t size = 0;
    };
    std::vector<Block> _blocks;
    Free* _free = nullptr;
    std::size_t _freeCount = 0;
    char* _next = nullptr;
    char* _end = nullptr;
    std::size_t _size = 0;  // a node's bytes, set by the first allocation
    std::size_t _pending = 0;
    std::size_t _nextBlock = FirstBlock;
    std::size_t _inUse = 0;
};

// A container allocator over one NodePool per container: single nodes come
// from the pool, anything else from the heap. The pool is made with the first
// node. A moved or swapped container takes its pool along (its nodes stay
// where they are); a copy starts a pool of its own.
template <typename T>
class NodePoolAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    NodePoolAllocator() noexcept = default;
    explicit NodePoolAllocator(std::shared_ptr<NodePool> pool) noexcept : _pool(std::move(pool)) {}
    template <typename U>
    NodePoolAllocator(const NodePoolAllocator<U>& other) noexcept : _pool(other.Pool()) {}

    T* allocate(std::size_t n) {
        if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
        if (!_pool) _pool = std::make_shared<NodePool>();
        return static_cast<T*>(_pool->Allocate(sizeof(T), alignof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n != 1 || !_pool) {
            ::operator delete(p);
            return;
        }
        _pool->Deallocate(p, sizeof(T), alignof(T));
    }
    NodePoolAllocator select_on_container_copy_construction() const { return NodePoolAllocator(); }

    const std::shared_ptr<NodePool>& Pool() const noexcept { return _pool; }

    template <typename U>
    bool operator==(const NodePoolAllocator<U>& other) const noexcept {
        return _pool == other.Pool();
    }

private:
    std::shared_ptr<NodePool> _pool;
};

}  // namespace Engine
