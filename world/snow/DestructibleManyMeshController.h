#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/camera/GeometryUtility.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Graphics.h"
#include "world/snow/SnowBatchJobs.h"
#include "world/snow/SnowNoise.h"

namespace Engine {
class Camera;
class DataAsset;
class Material;
class Mesh;
}  // namespace Engine

namespace Tundralis::Gameplay {

class MeshDestroyer;

// The ground snow of a scene: many copies of one tile mesh read from the
// scene's snow file (a count, then one column-major 4x4 matrix a tile, in
// this object's frame), grouped in square batches of grid cells. Destroyers
// flatten the tiles near them (byte 0 of a tile's state word, which never
// falls through flattening), flattened tiles grow back one step per
// interval, dirty batches upload their state words, and each batch the
// camera sees is one instanced draw.
class DestructibleManyMeshController : public Engine::Component {
public:
    ENGINE_CLASS(DestructibleManyMeshController, Engine::Component)
    static constexpr int SnowLayer = 10;  // when the project names no "Snow" layer
    static constexpr int MaxBatches = 16384;

    struct Batch {
        Engine::Bounds Bounds;
        std::vector<glm::mat4> Elements;
        std::unique_ptr<Engine::GraphicsBuffer> MatrixBuffer;
        std::unique_ptr<Engine::GraphicsBuffer> StateBuffer;
        std::vector<std::uint32_t> State;
        SnowTileGrid Grid;
        bool Dirty = false;
        bool Initialised = false;
        // Some tile may have a flattening byte above 0 (regrowth skips it otherwise).
        bool Flattened = false;
        // The tiles whose flattening byte is above 0, each once: regrowth walks these only.
        std::vector<std::uint32_t> Raised;
    };

    void InitializeExternal();
    void DestroyData();
    void RegisterDestroyer(MeshDestroyer* destroyer);
    void DeregisterDestroyer(MeshDestroyer* destroyer);

    // Authoring helpers (the placement noise of the authored fields).
    SnowPlacement Placement() const;
    glm::vec3 GetGridStepSize() const { return Placement().GetGridStepSize(); }
    glm::vec3 GetPointOnGrid(const glm::vec3& localPoint) const { return Placement().GetPointOnGrid(localPoint); }
    float PositionToNoiseRotation(const glm::vec3& position, int seed) const {
        return Placement().PositionToNoiseRotation(position, seed);
    }
    glm::vec3 PositionToNoiseScale(const glm::vec3& position, int seed) const {
        return Placement().PositionToNoiseScale(position, seed);
    }
    // The authoring bake of a tile's state word (the ground colour in bits 8-31);
    // the batch uploads it with its next state upload.
    void BakeStateWord(size_t batch, size_t tile, std::uint32_t word);
    // Bakes into every tile the colour of the ground under it: a ray straight
    // down against the "Ground" layer; on a mesh collider whose renderer's
    // material has a main texture, the texel at the hit (bits 24-31 red, 16-23
    // green, 8-15 blue; the flattening byte stays). Other tiles keep their word.
    void SampleGroundColors();
    // Logs "[batch,tile] = state word" for every tile.
    void LogState() const;

    // The authoring preview: reads the data file into `Instances` (a copy,
    // not a view) and builds the same batches from it; no camera is taken.
    // The game itself loads through InitializeExternal or on creation.
    void InitializePreview();
    // The preview's tile matrices in file order (empty in play).
    std::vector<glm::mat4> Instances;

    // What the host and tests read.
    bool IsInitialized() const { return _initialized; }
    const std::vector<Batch>& Batches() const { return _batches; }
    int HorizontalBatches() const { return _hBatches; }
    int VerticalBatches() const { return _vBatches; }
    int TileCount() const;
    int FlattenedTileCount() const;
    int DrawnBatches() const { return _drawnBatches; }
    // The positions-only copy of the tile mesh, or the tile mesh itself when the copy failed.
    const Engine::Mesh* RenderMesh() const { return _renderMesh.get(); }
    size_t DestroyerCount() const { return _destroyers.size(); }
    // Every controller from its Awake to its OnDestroy (the host's snow
    // report reads them without walking the scene).
    static std::span<DestructibleManyMeshController* const> Live() { return _live; }
    ~DestructibleManyMeshController() override;

    // Tests, tools and the benchmark.
    void SetDataFile(std::shared_ptr<const Engine::DataAsset> file) { _dataFile = std::move(file); }
    void SetMesh(std::shared_ptr<const Engine::Mesh> mesh) { Mesh = std::move(mesh); }
    void SetManualInit(bool manual) { _manualInit = manual; }
    void SetCamera(Engine::Camera* camera);
    void SetRegrow(bool regrow, float interval) {
        _regrow = regrow;
        _regrowInterval = interval;
    }
    void SetBatchWidth(int width) { _batchWidth = width; }
    void SetOverlap(float overlap) { _overlap = overlap; }
    // One frame's work with this game-time step (what Update runs).
    void Step(float deltaTime);

    std::shared_ptr<const Engine::Mesh> Mesh;

    void ReadFields(Engine::FieldReader& fields) override;
    // Why these bytes are no snow data (a count and that many 64-byte
    // matrices), or empty when they are.
    static std::string DataFault(std::span<const std::uint8_t> bytes);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct ActiveDestroyerData {
        glm::vec3 WorldPosition;
        glm::vec3 LocalPosition;
        float WorldRadiusSq;
        float LocalRadius;
    };

    void Initialize();
    void LoadInstancesFromFile();
    void LoadPreviewInstancesFromFile();
    void BuildRenderMesh();
    void BuildBatches(std::span<const std::uint8_t> matrices, std::int32_t count);
    void BuildRenderParams();
    void Regrow(float deltaTime);
    void Flatten();
    void Upload();
    void Draw();
    void Fail(const std::string& message) const;

    void LeaveLive();
    static inline std::vector<DestructibleManyMeshController*> _live;
    size_t _liveSlot = static_cast<size_t>(-1);

    // Authored.
    std::shared_ptr<const Engine::DataAsset> _dataFile;
    bool _manualInit = false;
    std::shared_ptr<const Engine::Material> _material;
    int _batchWidth = 32;
    bool _regrow = true;
    float _regrowInterval = 0.1f;
    float _overlap = 0.35f;
    float _noiseScale = 0.1f;
    float _minScale = 1.0f;
    float _maxScale = 1.0f;
    NoiseType _noiseType = NoiseType::Fast;
    Engine::Ref<Engine::Camera> _camera;

    // Run time.
    std::vector<Batch> _batches;
    float _batchGridMinX = 0.0f;
    float _batchGridMinZ = 0.0f;
    float _batchGridStepX = 0.0f;
    float _batchGridStepZ = 0.0f;
    int _hBatches = 0;
    int _vBatches = 0;
    glm::vec3 _batchSize{0.0f};
    std::vector<glm::vec4> _batchBounds2d;
    std::vector<Engine::Ref<MeshDestroyer>> _destroyers;
    std::vector<ActiveDestroyerData> _activeDestroyers;
    std::vector<int> _affectedBatchIndexes;
    std::vector<int> _affectedBatchMarks;
    int _affectedBatchMarkId = 0;
    std::vector<glm::vec4> _destroyerSpheres;
    // What the last flattening applied; the same spheres with no regrowth or
    // bake since change nothing, so a standing destroyer costs no tile visit.
    std::vector<glm::vec4> _appliedSpheres;
    bool _tilesChangedSinceFlatten = true;
    float _regrowTimer = 0.0f;
    // The batches with tiles, in order.
    std::vector<size_t> _filledBatches;
    // The batches in the camera's view, kept while that view and the batches stay the same.
    std::vector<size_t> _visibleBatches;
    std::uint64_t _visibleBatchesView = 0;
    std::shared_ptr<const Engine::Mesh> _renderMesh;
    Engine::RenderParams _renderParams;
    int _layer = SnowLayer;
    bool _initialized = false;
    bool _preview = false;
    int _drawnBatches = 0;
};

}  // namespace Tundralis::Gameplay
