/*
 * Adds uploads and draws to the shared Graphics counters, ignoring empty requests.
 */
#include "platform/render/Graphics.h"

namespace Engine {

void GraphicsBuffer::SetData(const void* data, int count) {
    if (data == nullptr || count <= 0) return;
    // Both factors are widened before multiplying: 50,000,000 elements of 64 bytes make 3.2
    // billion, past the range of a 32-bit int.
    const std::uint64_t bytes = static_cast<std::uint64_t>(count) * static_cast<std::uint64_t>(_stride);
    _uploaded += bytes;
    Graphics::_stats.uploadedBytes += bytes;
}

void Graphics::RenderMeshPrimitives(const RenderParams&, const Mesh* mesh, int, int instanceCount) {
    if (mesh == nullptr || instanceCount <= 0) return;
    ++_stats.draws;
    _stats.instances += static_cast<std::uint64_t>(instanceCount);
}

}  // namespace Engine
