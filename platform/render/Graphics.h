#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/camera/Bounds.h"

namespace Engine {

class Camera;
class Material;
class Mesh;

// A buffer on the graphics device; headless it only counts what is uploaded.
class GraphicsBuffer {
public:
    GraphicsBuffer(int count, int stride) : _count(count), _stride(stride) {}
    int Count() const { return _count; }
    int Stride() const { return _stride; }
    // Uploads `count` elements from `data` (the headless device only counts the bytes).
    void SetData(const void* data, int count);
    std::uint64_t UploadedBytes() const { return _uploaded; }

private:
    int _count;
    int _stride;
    std::uint64_t _uploaded = 0;
};

// What a procedural instanced draw reads.
struct RenderParams {
    const Material* material = nullptr;
    int layer = 0;
    const Camera* camera = nullptr;
    Bounds worldBounds;
    const GraphicsBuffer* matrices = nullptr;  // "_Matrices"
    const GraphicsBuffer* states = nullptr;    // "_States"
};

struct GraphicsStats {
    std::uint64_t draws = 0;
    std::uint64_t instances = 0;
    std::uint64_t uploadedBytes = 0;
};

// The headless renderer's draw calls: recorded as counts, drawn never.
class Graphics {
public:
    using Stats = GraphicsStats;
    static void RenderMeshPrimitives(const RenderParams& params, const Mesh* mesh, int subMesh, int instanceCount);
    // Counted since the last reset, for the whole process.
    static const Stats& Counted() { return _stats; }
    static void ResetStats() { _stats = {}; }
    // Whether the device draws instanced meshes; the headless device does unless told otherwise.
    static bool SupportsInstancing() { return _supportsInstancing; }
    static void SetSupportsInstancing(bool supported) { _supportsInstancing = supported; }

private:
    friend class GraphicsBuffer;
    static inline Stats _stats;  // counters only; a reload keeps counting
    static inline bool _supportsInstancing = true;  // a device property: a reload keeps it
};

}  // namespace Engine
