#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A file's bytes as a list of parts written one after another, so a document
// kept in pieces reaches the file writer without being joined. A part is a
// shared piece, held until the write is done, or a constant text that lives
// as long as the process (a literal). A handed piece must not change while
// anyone else holds it: its owner asks IsHeldElsewhere and builds a new
// piece instead.
class WriteParts {
public:
    using Piece = std::shared_ptr<const std::string>;

    // Lets go of every part; the lists keep their room.
    void Clear();
    void Reserve(std::size_t parts);
    void AddConstant(std::string_view bytes);
    void Add(Piece piece);
    // The first `bytes` bytes of the piece only: an owner that keeps room
    // after its text writes into it without zeroing it first.
    void Add(Piece piece, std::size_t bytes);

    std::span<const std::string_view> Views() const { return _views; }
    std::size_t Size() const { return _size; }
    bool Empty() const { return _views.empty(); }
    // Every part's bytes appended to `out`.
    void AppendTo(std::string& out) const;

    // Whether a piece its owner holds is also held by a write (or anyone
    // else). When not, the owner may change it: no other thread can reach it.
    static bool IsHeldElsewhere(const std::shared_ptr<std::string>& piece);

private:
    std::vector<std::string_view> _views;
    std::vector<Piece> _held;
    std::size_t _size = 0;
};

}  // namespace Engine
