/*
 * Packs trivially copyable values into a growing byte vector and unpacks them again in the same
 * order. The bytes carry no type names or offsets, so a read must ask for the types in the order
 * they were put. The reader tests the space left before it copies and throws NavigationDataError
 * when it falls short.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

// Navigation bytes that do not check out (a bad header, a size or an index
// out of range).
class NavigationDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Little-endian writer and bounds-checked reader of the navigation bytes.
class ByteWriter {
public:
    template <typename T>
    void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const size_t at = _bytes.size();
        _bytes.resize(at + sizeof(T));
        std::memcpy(_bytes.data() + at, &value, sizeof(T));
    }
    // The count goes first as 32 bits, the layout GetArray expects: three floats take 4 + 12 = 16
    // bytes.
    template <typename T>
    void PutArray(const T* values, size_t count) {
        Put<std::uint32_t>(static_cast<std::uint32_t>(count));
        const size_t at = _bytes.size();
        _bytes.resize(at + sizeof(T) * count);
        if (count > 0) std::memcpy(_bytes.data() + at, values, sizeof(T) * count);
    }
    std::vector<std::uint8_t>& Bytes() { return _bytes; }

private:
    std::vector<std::uint8_t> _bytes;
};

class ByteReader {
public:
    // The bytes are viewed, not copied, and must outlive the reader.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}
    template <typename T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        Need(sizeof(T));
        T value;
        std::memcpy(&value, _bytes.data() + _at, sizeof(T));
        _at += sizeof(T);
        return value;
    }
    // At most `limit` elements.
    template <typename T>
    std::vector<T> GetArray(size_t limit) {
        const std::uint32_t count = Get<std::uint32_t>();
        // Checked before the vector is sized, so a damaged count is refused without a huge
        // allocation.
        if (count > limit) throw NavigationDataError("an array of " + std::to_string(count) + " entries");
        Need(sizeof(T) * count);
        std::vector<T> values(count);
        if (count > 0) std::memcpy(values.data(), _bytes.data() + _at, sizeof(T) * count);
        _at += sizeof(T) * count;
        return values;
    }
    size_t Remaining() const { return _bytes.size() - _at; }

private:
    void Need(size_t count) const {
        // Subtracting cannot wrap, as _at never passes the size. With 10 bytes and _at at 8, a
        // 4-byte read finds 2 left and throws.
        if (count > _bytes.size() - _at) throw NavigationDataError("the data ends early");
    }
    std::span<const std::uint8_t> _bytes;
    size_t _at = 0;
};

}  // namespace Engine
