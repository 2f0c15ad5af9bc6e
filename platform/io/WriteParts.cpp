#include "platform/io/WriteParts.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Engine {

void WriteParts::Clear() {
    _views.clear();
    _held.clear();
    _size = 0;
}

void WriteParts::Reserve(std::size_t parts) {
    _views.reserve(parts);
    _held.reserve(parts);
}

void WriteParts::AddConstant(std::string_view bytes) {
    if (bytes.empty()) return;
    _views.push_back(bytes);
    _size += bytes.size();
}

void WriteParts::Add(Piece piece) {
    if (!piece) return;
    const std::size_t bytes = piece->size();
    Add(std::move(piece), bytes);
}

void WriteParts::Add(Piece piece, std::size_t bytes) {
    if (!piece || bytes == 0) return;
    _views.emplace_back(piece->data(), std::min(bytes, piece->size()));
    _size += _views.back().size();
    _held.push_back(std::move(piece));
}

void WriteParts::AppendTo(std::string& out) const {
    out.reserve(out.size() + _size);
    for (std::string_view view : _views) out += view;
}

bool WriteParts::IsHeldElsewhere(const std::shared_ptr<std::string>& piece) {
    if (piece.use_count() > 1) return true;
    // The count is read relaxed: the fence orders the writer's last reads of
    // the bytes (before it let the piece go) before the owner's changes.
    std::atomic_thread_fence(std::memory_order_acquire);
    return false;
}

}  // namespace Engine
