/*
 * Turns a file of tile matrices into a grid of snow batches and then regrows, flattens, uploads
 * and draws them every frame. BuildBatches sorts the tiles into rectangular cells of the object's
 * x-z plane and gives each filled cell its matrices, state words, graphics buffers and bounds.
 * Flatten and Regrow work on the state words and set Dirty, which tells Upload to send a batch's
 * states again; the matrices are sent once, at build time. Step does nothing until a build has
 * succeeded, and a rejected build leaves the batch list empty.
 */
#include "world/snow/DestructibleManyMeshController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>

#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "items/catalogue/EnumField.h"
#include "platform/assets/DataAsset.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture2D.h"
#include "world/snow/MeshDestroyer.h"
#include "world/snow/SnowBatchJobs.h"

namespace Tundralis::Gameplay {

namespace {

constexpr const char* Prefix = "[DestructibleManyMeshController] ";
constexpr size_t RecordSize = 64;

// Copies the bytes instead of casting the pointer, as a record starts 4 bytes into the file plus a
// multiple of 64 and need not be aligned for a matrix.
glm::mat4 ReadMatrix(const std::uint8_t* record) {
    glm::mat4 matrix;
    static_assert(sizeof(glm::mat4) == RecordSize);
    std::memcpy(&matrix, record, RecordSize);  // column-major, as the file
    return matrix;
}

// A negative answer means that the project has no layer of that name; the class constant then
// stands in.
int SnowLayerNumber() {
    const int named = Engine::LayerMask::NameToLayer("Snow");
    return named >= 0 ? named : DestructibleManyMeshController::SnowLayer;
}

// A batch count for a message: far past any integer type when the tiles are spread absurdly.
std::string WholeNumberText(double value) {
    char text[64];
    // A number longer than 63 digits is cut to fit the buffer, which is enough for a message.
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// One NaN or infinity anywhere in the matrix rejects it, not just one in the position column.
bool Finite(const glm::mat4& m) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (!std::isfinite(m[c][r])) return false;
    return true;
}

}  // namespace

// Returns an empty string for readable data, otherwise the reason. Three tiles need 4 + 3 * 64 =
// 196 bytes; a longer file passes and its tail is ignored.
std::string DestructibleManyMeshController::DataFault(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return "missing instance count";
    std::int32_t count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);  // little-endian, as the file
    // Worked out in 64 bits, since a large count times 64 does not fit in 32.
    const std::int64_t expected = 4 + static_cast<std::int64_t>(RecordSize) * count;
    if (count < 0 || static_cast<std::int64_t>(bytes.size()) < expected)
        return "count " + std::to_string(count) + " needs " + std::to_string(count < 0 ? 4 : expected) +
               " bytes, the file has " + std::to_string(bytes.size());
    return {};
}

void DestructibleManyMeshController::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    if (fields.Has("_dataFile")) {
        const std::string path = fields.String("_dataFile");
        _dataFile = Engine::DataAsset::Load(path);
        if (_dataFile == nullptr) fields.Fail("_dataFile", "no data file '" + path + "' under the content folder");
        // Content the game cannot run: a scene without its snow is no scene to play.
        const std::string fault = DataFault(_dataFile->Bytes());
        if (!fault.empty()) fields.Fail("_dataFile", "the snow data file '" + path + "' cannot be read: " + fault);
    }
    // From here on a field that is absent keeps the value the member already has, as the current
    // value is passed as the default.
    _manualInit = fields.Bool("_manualInit", _manualInit);
    if (fields.Has("Mesh")) Mesh = Engine::Mesh::Named(fields.String("Mesh"));
    if (fields.Has("_material")) _material = Engine::Material::Load(fields.String("_material"));
    _batchWidth = fields.Int("_batchWidth", _batchWidth);
    _regrow = fields.Bool("_regrow", _regrow);
    _regrowInterval = fields.Float("_regrowInterval", _regrowInterval);
    _overlap = fields.Float("_overlap", _overlap);
    _noiseScale = fields.Float("_noiseScale", _noiseScale);
    _minScale = fields.Float("_minScale", _minScale);
    _maxScale = fields.Float("_maxScale", _maxScale);
    _noiseType = EnumField::Read(fields, "_noiseType", _noiseType);
    fields.Reference("_camera", _camera);
}

// Without a mesh the size is zero, so a caller has to expect a placement that has no extent.
SnowPlacement DestructibleManyMeshController::Placement() const {
    SnowPlacement placement;
    placement.meshSize = Mesh != nullptr ? Mesh->GetBounds().GetSize() : glm::vec3(0.0f);
    placement.overlap = _overlap;
    placement.noiseScale = _noiseScale;
    placement.minScale = _minScale;
    placement.maxScale = _maxScale;
    placement.noiseType = _noiseType;
    return placement;
}

void DestructibleManyMeshController::SetCamera(Engine::Camera* camera) { _camera = Engine::Ref<Engine::Camera>(camera); }

DestructibleManyMeshController::~DestructibleManyMeshController() { LeaveLive(); }

// Removes this object from the live list in constant time by moving the last entry into its slot,
// so the list keeps no order. If this object is itself the last entry, it is written over itself
// and popped. The slot value of -1 means not listed, which makes the second call, from the
// destructor after OnDestroy, do nothing.
void DestructibleManyMeshController::LeaveLive() {
    if (_liveSlot == static_cast<size_t>(-1)) return;
    DestructibleManyMeshController* last = _live.back();
    _live[_liveSlot] = last;
    last->_liveSlot = _liveSlot;
    _live.pop_back();
    _liveSlot = static_cast<size_t>(-1);
}

void DestructibleManyMeshController::Awake() {
    if (_liveSlot == static_cast<size_t>(-1)) {
        _liveSlot = _live.size();
        _live.push_back(this);
    }
    _activeDestroyers.reserve(8);
    _affectedBatchIndexes.reserve(64);
    _destroyerSpheres.reserve(8);
    _appliedSpheres.reserve(8);
    // With manual initialisation the component stays idle until its owner calls
    // InitializeExternal.
    if (!_manualInit) Initialize();
}

void DestructibleManyMeshController::Start() {
    // Skipped when nothing has been initialised yet; InitializeExternal then builds the parameters
    // itself.
    if (_initialized) BuildRenderParams();
}

void DestructibleManyMeshController::OnDestroy() {
    LeaveLive();
    DestroyData();
}

void DestructibleManyMeshController::InitializeExternal() {
    Initialize();
    BuildRenderParams();
}

void DestructibleManyMeshController::Fail(const std::string& message) const {
    Engine::Log::Error(std::string(Prefix) + GetGameObject()->GetName() + ": " + message + " No snow.", this);
}

void DestructibleManyMeshController::Initialize() {
    _preview = false;
    if (!Engine::Graphics::SupportsInstancing()) {
        Engine::Log::Error("[DestructibleManyMeshController] Instancing not supported. Destroying snow.", this);
        // Returning before the initialised flag is set keeps Step idle for as long as the
        // component still exists.
        Engine::Destroy(this);
        return;
    }
    // The main camera may not exist yet at this point; Draw looks for it again while the reference
    // is empty.
    if (!_camera) _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    LoadInstancesFromFile();
    _layer = SnowLayerNumber();
    BuildRenderMesh();
    // Set even when loading failed: Step also checks for an empty batch list, so a failed load
    // draws nothing and is logged only once.
    _initialized = true;
}

void DestructibleManyMeshController::InitializePreview() {
    _preview = true;
    LoadPreviewInstancesFromFile();
    _layer = SnowLayerNumber();
    BuildRenderMesh();
    _initialized = true;
}

// Works like LoadInstancesFromFile but also keeps the matrices in Instances, in file order and
// still in local space.
void DestructibleManyMeshController::LoadPreviewInstancesFromFile() {
    Instances.clear();
    if (_dataFile == nullptr) {
        Engine::Log::Error("[DestructibleManyMeshController.LoadInstacesFromFile()] No data file!", this);
        return;
    }
    const std::span<const std::uint8_t> bytes = _dataFile->Bytes();
    std::int32_t count = 0;
    if (bytes.size() >= 4) std::memcpy(&count, bytes.data(), sizeof count);
    // Under four bytes there is no count to read: that needs four at least.
    const std::int64_t required = bytes.size() < 4 ? 4 : 4 + static_cast<std::int64_t>(RecordSize) * count;
    // The sign needs its own test: a count of -1 would require 4 - 64 = -60 bytes, which a file of
    // any length satisfies, and the resize below would then be given a huge size.
    if (count < 0) {
        Engine::Log::Error("Invalid snow data. Count: " + std::to_string(count) + ", expected: " +
                               std::to_string(required) + ", actual: " + std::to_string(bytes.size()) + ".",
                           this);
        return;
    }
    if (static_cast<std::int64_t>(bytes.size()) < required) {
        Engine::Log::Error("[DestructibleManyMeshController.LoadInstancesFromFile()] Invalid data size. " +
                               Brask::TextFormat::Format("Expected at least {0} bytes, got {1} bytes.", required,
                                                         bytes.size()),
                           this);
        return;
    }
    Instances.resize(static_cast<size_t>(count));
    for (size_t i = 0; i < Instances.size(); ++i) Instances[i] = ReadMatrix(bytes.data() + 4 + i * RecordSize);
    BuildRenderParams();
    if (Instances.empty()) return;
    // The copied matrices have the same layout as the file's records, so they can be passed on as
    // raw bytes.
    BuildBatches({reinterpret_cast<const std::uint8_t*>(Instances.data()), Instances.size() * RecordSize}, count);
}

void DestructibleManyMeshController::LoadInstancesFromFile() {
    if (_dataFile == nullptr) {
        Engine::Log::Error("[DestructibleManyMeshController.LoadInstacesFromFile()] No data file!", this);
        return;
    }
    const std::span<const std::uint8_t> bytes = _dataFile->Bytes();
    if (bytes.size() < 4) {
        Engine::Log::Error("Invalid snow data: missing instance count.", this);
        return;
    }
    std::int32_t count = 0;
    std::memcpy(&count, bytes.data(), sizeof count);  // little-endian, as the file
    const std::int64_t expected = 4 + static_cast<std::int64_t>(RecordSize) * count;
    if (count < 0 || static_cast<std::int64_t>(bytes.size()) < expected) {
        Engine::Log::Error("Invalid snow data. Count: " + std::to_string(count) + ", expected: " +
                               std::to_string(expected) + ", actual: " + std::to_string(bytes.size()) + ".",
                           this);
        return;
    }
    // Takes exactly the counted records after the header, so surplus bytes at the end never reach
    // the batches.
    BuildBatches(bytes.subspan(4, static_cast<size_t>(count) * RecordSize), count);
}

void DestructibleManyMeshController::BuildRenderMesh() {
    // Set first so that an exception below, or a missing mesh, leaves drawing with the tile mesh
    // itself or with null.
    _renderMesh = Mesh;
    if (Mesh == nullptr) return;
    try {
        // Positions only, 32-bit indices, one sub-mesh over all of them.
        auto positions = std::make_shared<Engine::Mesh>(Mesh->GetName() + " (snow)", Mesh->GetBounds());
        positions->SetVertices(Mesh->Vertices());
        std::vector<std::uint32_t> indices = Mesh->AllTriangles();
        const size_t vertexCount = positions->Vertices().size();
        // Checked before the indices are handed over, so a mesh with a bad index is never drawn
        // through the reduced copy; the exception is caught below and logged.
        for (const std::uint32_t index : indices)
            if (index >= vertexCount)
                throw std::out_of_range("the tile mesh '" + Mesh->GetName() + "' has the triangle index " +
                                        std::to_string(index) + " past its " + std::to_string(vertexCount) +
                                        " vertices");
        positions->SetTriangles(std::move(indices), 0);
        // A mesh without vertices keeps the bounds it was constructed with.
        if (vertexCount > 0) positions->RecalculateBounds();
        _renderMesh = std::move(positions);
    } catch (const std::exception& error) {
        // Drawing falls back on the tile mesh itself.
        Engine::Log::Error(std::string(Prefix) + error.what(), this);
    }
}

void DestructibleManyMeshController::BuildBatches(std::span<const std::uint8_t> matrices, std::int32_t count) {
    // The old grid goes first, so every early return below leaves no batches and zero columns and
    // rows rather than a mix of old and new data.
    _batches.clear();
    _batchBounds2d.clear();
    _hBatches = _vBatches = 0;
    if (count == 0) return;
    if (Mesh == nullptr) return Fail("no tile mesh (Mesh) is set.");
    const glm::vec3 meshSize = Mesh->GetBounds().GetSize();
    // Written as a negated comparison so that NaN fails as well; the finite test then catches
    // infinity. Height is not checked because the grid uses x and z only.
    if (!(meshSize.x > 0.0f) || !(meshSize.z > 0.0f) || !std::isfinite(meshSize.x) || !std::isfinite(meshSize.z))
        return Fail("the tile mesh has zero bounds.");
    // An overlap of 1 would give a pitch of zero and a larger one a negative pitch. Negative
    // values are accepted and widen the pitch.
    if (!(_overlap < 1.0f) || !std::isfinite(_overlap)) return Fail("_overlap must be below 1.");
    if (_batchWidth < 1) return Fail("_batchWidth must be at least 1.");
    // The pitch is the distance from one tile to the next. A mesh 2 wide with an overlap of 0.25
    // has a pitch of 1.5, and a batch width of 10 then makes a batch 15 wide.
    const glm::vec3 pitch = (1.0f - _overlap) * meshSize;
    _batchSize = glm::vec3(static_cast<float>(_batchWidth) * pitch.x, 0.0f, static_cast<float>(_batchWidth) * pitch.z);
    // Finite inputs can still underflow to zero or overflow in the products above, and the size is
    // used as a divisor below.
    if (!(_batchSize.x > 0.0f) || !(_batchSize.z > 0.0f) || !std::isfinite(_batchSize.x) ||
        !std::isfinite(_batchSize.z))
        return Fail("the batch size is not a positive number.");

    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    for (std::int32_t i = 0; i < count; ++i) {
        const glm::mat4 local = ReadMatrix(matrices.data() + static_cast<size_t>(i) * RecordSize);
        // Later steps turn positions into cell numbers and bounds, which a single bad value would
        // spoil, so one such tile rejects the whole field.
        if (!Finite(local)) return Fail("tile " + std::to_string(i) + " has a position that is not finite.");
        minX = std::min(minX, local[3][0]);
        maxX = std::max(maxX, local[3][0]);
        minZ = std::min(minZ, local[3][2]);
        maxZ = std::max(maxZ, local[3][2]);
    }
    // The subtraction is done in double so that far-apart tiles cannot overflow a float. An extent
    // of 40 with batches 15 wide gives 2.67, rounded up to 3 columns; tiles standing on one line
    // have an extent of 0 and still get one column.
    const double columns = std::max(1.0, std::ceil(std::fabs(static_cast<double>(maxX) - minX) / _batchSize.x));
    const double rows = std::max(1.0, std::ceil(std::fabs(static_cast<double>(maxZ) - minZ) / _batchSize.z));
    // Compared as doubles before the casts below, since casting a value too large for an int is
    // undefined.
    if (columns * rows > MaxBatches)
        return Fail("a grid of " + WholeNumberText(columns) + " x " + WholeNumberText(rows) +
                    " batches is over the cap of " + std::to_string(MaxBatches) + ".");
    _hBatches = static_cast<int>(columns);
    _vBatches = static_cast<int>(rows);
    const size_t batchCount = static_cast<size_t>(_hBatches) * static_cast<size_t>(_vBatches);
    _batches.resize(batchCount);
    // Tile bounds are fixed in world space here and are not rebuilt per frame, so moving the
    // object afterwards does not move them.
    const glm::mat4 localToWorld = GetTransform()->LocalToWorldMatrix();
    for (size_t i = 0; i < batchCount; ++i) {
        // Batches are numbered row by row, the same numbering that Flatten uses: with 3 columns,
        // batch 4 is column 1 of row 1.
        const int column = static_cast<int>(i % static_cast<size_t>(_hBatches));
        const int row = static_cast<int>(i / static_cast<size_t>(_hBatches));
        const glm::vec3 centre = GetTransform()->TransformPoint(
            {minX + _batchSize.x * (column + 0.5f), 0.0f, minZ + _batchSize.z * (row + 0.5f)});
        // The height of 1 is provisional; the real one is set below, once the tiles of the batch
        // are known.
        _batches[i].Bounds = Engine::Bounds(centre, {_batchSize.x, 1.0f, _batchSize.z});
    }
    // Classify, then fill each batch in file order.
    const std::span<const std::uint8_t> records = matrices.first(static_cast<size_t>(count) * RecordSize);
    std::vector<int> batchIndexes(static_cast<size_t>(count));
    std::vector<int> batchCounts(batchCount, 0);
    ClassifyInstancesJob{records, batchIndexes, batchCounts, minX, minZ, 1.0f / _batchSize.x, 1.0f / _batchSize.z,
                         _hBatches, _vBatches}();
    std::vector<int> batchStarts(batchCount, 0);
    // Running totals give each batch its first slot in the grouped array: counts of 3, 0 and 2
    // give starts of 0, 3 and 3.
    for (size_t b = 1; b < batchCount; ++b) batchStarts[b] = batchStarts[b - 1] + batchCounts[b - 1];
    // The fill gets a copy of its own, because the unchanged starts are still needed below to cut
    // the groups apart.
    std::vector<int> batchWriteIndexes = batchStarts;
    std::vector<glm::mat4> groupedWorldMatrices(static_cast<size_t>(count));
    FillBatchElementsJob{records, batchIndexes, batchWriteIndexes, groupedWorldMatrices, localToWorld}();
    for (size_t b = 0; b < batchCount; ++b) {
        // An empty cell stays uninitialised and has no buffers, which is why the later loops test
        // that flag before they touch a batch.
        if (batchCounts[b] == 0) continue;
        Batch& batch = _batches[b];
        const auto first = groupedWorldMatrices.begin() + batchStarts[b];
        batch.Elements.assign(first, first + batchCounts[b]);
        batch.State.assign(static_cast<size_t>(batchCounts[b]), 0u);
        batch.Raised.clear();
        // Room for all tiles of the batch is reserved now, so listing each of them once during
        // play does not allocate.
        batch.Raised.reserve(static_cast<size_t>(batchCounts[b]));
        // One 64-byte matrix and one 4-byte state word per tile, in the same order, so that an
        // index means the same tile in both.
        batch.MatrixBuffer = std::make_unique<Engine::GraphicsBuffer>(batchCounts[b], 64);
        batch.StateBuffer = std::make_unique<Engine::GraphicsBuffer>(batchCounts[b], 4);
        batch.Grid.Build(batch.Elements);
        batch.Initialised = true;
    }
    // Makes the next Flatten run even if the destroyers have not moved since an earlier build.
    _tilesChangedSinceFlatten = true;
    _batchBounds2d.assign(batchCount, glm::vec4(0.0f));
    for (size_t b = 0; b < batchCount; ++b) {
        Batch& batch = _batches[b];
        if (!batch.Initialised) continue;
        float minY = std::numeric_limits<float>::max(), maxY = std::numeric_limits<float>::lowest();
        for (const glm::mat4& world : batch.Elements) {
            minY = std::min(minY, world[3][1]);
            maxY = std::max(maxY, world[3][1]);
        }
        glm::vec3 centre = batch.Bounds.center;
        glm::vec3 size = batch.Bounds.GetSize();
        centre.y = (minY + maxY) * 0.5f;
        // The vertical size comes from the tile positions: heights from 1 to 3 give a centre of 2
        // and a size of 2. Tiles all at one height get 0.1 instead of a box without thickness.
        size.y = std::max(std::fabs(maxY - minY), 0.1f);
        batch.Bounds = Engine::Bounds(centre, size);
        // Packs the footprint as centre x, centre z, half width, half depth; Flatten therefore
        // reads the vector's y as a world z.
        _batchBounds2d[b] = {centre.x, centre.z, size.x * 0.5f, size.z * 0.5f};
        batch.MatrixBuffer->SetData(batch.Elements.data(), static_cast<int>(batch.Elements.size()));
        batch.StateBuffer->SetData(batch.State.data(), static_cast<int>(batch.State.size()));
    }
    // Origin and step stay in the object's local space, so Flatten has to convert a destroyer's
    // position before it looks up a cell.
    _batchGridMinX = minX;
    _batchGridMinZ = minZ;
    _batchGridStepX = _batchSize.x;
    _batchGridStepZ = _batchSize.z;
    _affectedBatchMarks.assign(batchCount, 0);
    // Flatten raises this number before it compares, so the zeroed marks match no batch on its
    // first pass.
    _affectedBatchMarkId = 0;
    _visibleBatches.clear();
    _visibleBatches.reserve(batchCount);
    // The visible list has just been emptied, so the stored view is reset to make Draw cull again.
    _visibleBatchesView = 0;
}

// Holds only what the batches have in common; Draw fills in the buffers and bounds per batch. The
// material and camera are plain pointers and are not owned here.
void DestructibleManyMeshController::BuildRenderParams() {
    _renderParams = Engine::RenderParams();
    _renderParams.material = _material.get();
    _renderParams.layer = _layer;
    _renderParams.camera = _camera.Get();
}

void DestructibleManyMeshController::DestroyData() {
    Instances.clear();
    // Clearing alone would keep the vector's memory, which the preview path fills with 64 bytes
    // per tile.
    Instances.shrink_to_fit();
    _batches.clear();
    _batchBounds2d.clear();
    _affectedBatchMarks.clear();
    _visibleBatches.clear();
    _visibleBatchesView = 0;
    _hBatches = _vBatches = 0;
    _camera = Engine::Ref<Engine::Camera>();
    _renderMesh.reset();
    _drawnBatches = 0;
}

void DestructibleManyMeshController::RegisterDestroyer(MeshDestroyer* destroyer) {
    // Keeps the list free of duplicates, which lets DeregisterDestroyer stop at the first match.
    for (const auto& known : _destroyers)
        if (known.Get() == destroyer) return;
    _destroyers.emplace_back(destroyer);
}

void DestructibleManyMeshController::DeregisterDestroyer(MeshDestroyer* destroyer) {
    for (auto it = _destroyers.begin(); it != _destroyers.end(); ++it)
        if (it->Get() == destroyer) {
            _destroyers.erase(it);
            return;
        }
}

void DestructibleManyMeshController::Update() { Step(Engine::Time::DeltaTime()); }

// The order matters: tiles regrow before they are flattened, so those under a destroyer are
// pressed down again in the same frame, and the upload follows both, so a batch is sent once at
// most. The drawn count is cleared first and reads zero on an early return.
void DestructibleManyMeshController::Step(float deltaTime) {
    _drawnBatches = 0;
    if (!_initialized || _batches.empty()) return;
    Regrow(deltaTime);
    Flatten();
    Upload();
    Draw();
}

void DestructibleManyMeshController::Regrow(float deltaTime) {
    if (!_regrow) return;
    _regrowTimer += deltaTime;
    if (_regrowTimer < _regrowInterval) return;
    // With an interval of 0.1 and a frame of 0.25 one step runs and 0.15 is left, enough for
    // another step on the next frame.
    _regrowTimer -= _regrowInterval;  // one step a frame at most; the rest carries over
    for (Batch& batch : _batches) {
        if (!batch.Initialised || !batch.Flattened) continue;
        const size_t changed = RegrowListedElementsJob{batch.State, batch.Raised}();
        // No change means that nothing in the batch is left to regrow. Clearing the flag takes the
        // batch out of this loop until a tile is flattened again.
        if (changed == 0) {
            batch.Flattened = false;
            continue;
        }
        batch.Dirty = true;
        // A regrown tile may lie under a destroyer that stands still, so Flatten must not skip its
        // next pass.
        _tilesChangedSinceFlatten = true;
    }
}

void DestructibleManyMeshController::Flatten() {
    if (_destroyers.empty()) return;
    _activeDestroyers.clear();
    const Engine::Transform& transform = *GetTransform();
    const glm::vec3 lossy = glm::abs(transform.GetLossyScale());
    // The lower limit prevents a division by zero for an object scaled to nothing. A world radius
    // of 3 at a uniform scale of 2 becomes a local radius of 1.5.
    const float scale = std::max({lossy.x, lossy.z, 0.0001f});
    for (const auto& reference : _destroyers) {
        MeshDestroyer* destroyer = reference.Get();
        // Destroyed and inactive destroyers stay in the list but have no effect.
        if (destroyer == nullptr || !destroyer->GetGameObject()->IsActiveInHierarchy()) continue;
        const glm::vec3 world = destroyer->GetTransform()->GetPosition();
        _activeDestroyers.push_back({world, transform.InverseTransformPoint(world), destroyer->sqrRadius,
                                     std::sqrt(std::max(destroyer->sqrRadius, 0.0f)) / scale});
    }
    if (_activeDestroyers.empty()) {
        // Forgetting the last spheres makes a destroyer that is switched on again at the same spot
        // count as new.
        _appliedSpheres.clear();
        return;
    }
    _destroyerSpheres.clear();
    for (const ActiveDestroyerData& destroyer : _activeDestroyers)
        _destroyerSpheres.emplace_back(destroyer.WorldPosition, destroyer.WorldRadiusSq);
    // The same spheres over unchanged tiles would flatten nothing more, so a destroyer at rest
    // costs only this comparison. It is exact, and order counts.
    if (!_tilesChangedSinceFlatten && _destroyerSpheres == _appliedSpheres) return;
    _appliedSpheres = _destroyerSpheres;
    _tilesChangedSinceFlatten = false;

    _affectedBatchIndexes.clear();
    if (_affectedBatchMarks.size() != _batches.size()) {
        _affectedBatchMarks.assign(_batches.size(), 0);
        _affectedBatchMarkId = 1;
    } else if (++_affectedBatchMarkId == std::numeric_limits<int>::max()) {
        std::fill(_affectedBatchMarks.begin(), _affectedBatchMarks.end(), 0);
        _affectedBatchMarkId = 1;
    }
    for (const ActiveDestroyerData& destroyer : _activeDestroyers) {
        // Turns a local coordinate into a column or row: 22 with an origin of -10 and a step of 15
        // gives 2. Values outside the grid go to the nearest edge cell, and the clamp comes before
        // the cast because an oversized float cannot be cast to int. NaN, the one value unequal to
        // itself, becomes 0.
        auto cell = [](float value, float min, float step, int count) {
            const float index = std::floor((value - min) / step);
            if (!(index == index)) return 0;
            return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
        };
        const int x0 = cell(destroyer.LocalPosition.x - destroyer.LocalRadius, _batchGridMinX, _batchGridStepX, _hBatches);
        const int x1 = cell(destroyer.LocalPosition.x + destroyer.LocalRadius, _batchGridMinX, _batchGridStepX, _hBatches);
        const int z0 = cell(destroyer.LocalPosition.z - destroyer.LocalRadius, _batchGridMinZ, _batchGridStepZ, _vBatches);
        const int z1 = cell(destroyer.LocalPosition.z + destroyer.LocalRadius, _batchGridMinZ, _batchGridStepZ, _vBatches);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                const int index = x + z * _hBatches;
                if (!_batches[static_cast<size_t>(index)].Initialised) continue;
                if (_affectedBatchMarks[static_cast<size_t>(index)] == _affectedBatchMarkId) continue;
                const glm::vec4& footprint = _batchBounds2d[static_cast<size_t>(index)];
                // Distance from the destroyer to the edge of the footprint along x, zero when
                // inside. A centre 10 away with a half width of 7.5 leaves 2.5; with dz at 0 that
                // is 6.25 squared, out of reach for a squared radius of 4.
                const float dx = std::max(std::fabs(destroyer.WorldPosition.x - footprint.x) - footprint.z, 0.0f);
                const float dz = std::max(std::fabs(destroyer.WorldPosition.z - footprint.y) - footprint.w, 0.0f);
                if (destroyer.WorldRadiusSq < dx * dx + dz * dz) continue;
                // Marked only after the distance test, so a batch that one destroyer misses can
                // still be picked by the next.
                _affectedBatchMarks[static_cast<size_t>(index)] = _affectedBatchMarkId;
                _affectedBatchIndexes.push_back(index);
            }
        }
    }
    if (_affectedBatchIndexes.empty()) return;

    for (int index : _affectedBatchIndexes) {
        Batch& batch = _batches[static_cast<size_t>(index)];
        const glm::vec4& footprint = _batchBounds2d[static_cast<size_t>(index)];
        size_t changed = 0;
        // A batch is listed once however many destroyers reach it, so all the spheres are tried on
        // it here.
        for (const glm::vec4& sphere : _destroyerSpheres) {
            const float dx = std::max(std::fabs(sphere.x - footprint.x) - footprint.z, 0.0f);
            const float dz = std::max(std::fabs(sphere.z - footprint.y) - footprint.w, 0.0f);
            if (sphere.w < dx * dx + dz * dz) continue;
            changed += DestroyElementsNearJob{sphere, &batch.Grid, batch.Elements, batch.State, &batch.Raised}();
        }
        // Tiles that were already flat do not count as a change and cause no upload.
        if (changed == 0) continue;
        batch.Dirty = true;
        batch.Flattened = true;
    }
}

void DestructibleManyMeshController::Upload() {
    for (Batch& batch : _batches) {
        if (!batch.Initialised || !batch.Dirty) continue;
        batch.StateBuffer->SetData(batch.State.data(), static_cast<int>(batch.State.size()));
        batch.Dirty = false;
    }
}

void DestructibleManyMeshController::Draw() {
    if (!_camera) _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    const std::uint64_t view = camera->ViewVersion();
    // Culling is repeated only when the camera's view version changes; otherwise the last visible
    // list is used again, which works because the batch bounds stay fixed after the build.
    if (view != _visibleBatchesView) {
        const Engine::GeometryUtility::FrustumPlanes& planes = camera->FrustumPlanes();
        _visibleBatches.clear();
        for (size_t b = 0; b < _batches.size(); ++b)
            if (_batches[b].Initialised && Engine::GeometryUtility::TestPlanesAABB(planes, _batches[b].Bounds))
                _visibleBatches.push_back(b);
        _visibleBatchesView = view;
    }
    for (const size_t index : _visibleBatches) {
        const Batch& batch = _batches[index];
        // One parameter block is reused for all draws, so the per-batch values must be set before
        // each call.
        _renderParams.matrices = batch.MatrixBuffer.get();
        _renderParams.states = batch.StateBuffer.get();
        _renderParams.worldBounds = batch.Bounds;
        _renderParams.camera = camera;
        Engine::Graphics::RenderMeshPrimitives(_renderParams, _renderMesh.get(), 0,
                                               static_cast<int>(batch.Elements.size()));
        ++_drawnBatches;
    }
}

int DestructibleManyMeshController::TileCount() const {
    int count = 0;
    for (const Batch& batch : _batches) count += static_cast<int>(batch.Elements.size());
    return count;
}

int DestructibleManyMeshController::FlattenedTileCount() const {
    int count = 0;
    for (const Batch& batch : _batches) {
        if (!batch.Flattened) continue;  // every byte 0
        // Only the low byte says whether a tile is flattened; the upper 24 bits may hold a ground
        // colour and must not be counted.
        for (std::uint32_t state : batch.State) count += (state & 0xFFu) != 0 ? 1 : 0;
    }
    return count;
}

// Overwrites the whole word, colour included, and ignores indexes out of range. The list of raised
// tiles is rebuilt because Regrow works from it, and the batch is flagged as flattened even for a
// zero word; a regrow step that changes nothing clears that again.
void DestructibleManyMeshController::BakeStateWord(size_t batch, size_t tile, std::uint32_t word) {
    if (batch >= _batches.size() || tile >= _batches[batch].State.size()) return;
    _batches[batch].State[tile] = word;
    ListRaisedTiles(_batches[batch].State, _batches[batch].Raised);
    _batches[batch].Dirty = true;
    _batches[batch].Flattened = true;
    _tilesChangedSinceFlatten = true;
}

// Casts a ray straight down from each tile and stores the ground texture's colour at the hit in
// the tile's state word. A tile with no hit, no mesh collider or no texture below it keeps the
// colour it had.
void DestructibleManyMeshController::SampleGroundColors() {
    const int ground = Engine::LayerMask::NameToLayer("Ground");
    if (ground < 0) {
        Engine::Log::Warning(std::string(Prefix) + "No layer is named \"Ground\": no ground colours sampled.", this);
        return;
    }
    const int mask = 1 << ground;
    std::array<Engine::RaycastHit, 2> hits;
    for (Batch& batch : _batches) {
        if (!batch.Initialised) continue;
        for (size_t tile = 0; tile < batch.Elements.size(); ++tile) {
            const Engine::Ray down(glm::vec3(batch.Elements[tile][3]), glm::vec3(0.0f, -1.0f, 0.0f));
            if (Engine::Physics::RaycastNonAlloc(down, hits, Engine::Physics::Infinity, mask) == 0) continue;
            const Engine::Collider* collider = hits[0].GetCollider();
            if (collider == nullptr || collider->Shape() != Engine::ColliderShape::Mesh) continue;
            const auto* renderer = collider->GetGameObject()->GetComponent<Engine::Renderer>();
            const Engine::Material* material = renderer != nullptr ? renderer->GetSharedMaterial() : nullptr;
            const Engine::Texture2D* texture = material != nullptr ? material->GetMainTexture() : nullptr;
            if (texture == nullptr) continue;
            const Engine::Color colour = texture->GetPixelBilinear(hits[0].textureCoord.x, hits[0].textureCoord.y);
            const auto channel = [](float value) {
                // Rounds to the nearest step of 255: 0.5 gives 127.5, which becomes 128 in the
                // default rounding mode. The clamp keeps a channel from spilling into its
                // neighbour's bits.
                return static_cast<std::uint32_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
            };
            std::uint32_t& state = batch.State[tile];
            // Red takes the top byte, then green and blue; the low byte with the flatten state is
            // kept. Red 1, green 0.5 and blue 0 over a low byte of 1 give 0xFF800001.
            state = (channel(colour.r) << 24) | (channel(colour.g) << 16) | (channel(colour.b) << 8) | (state & 0xFFu);
            batch.Dirty = true;
        }
    }
}

// Writes one log line per tile, with batch and tile index and the whole word in decimal, so the
// output grows with the size of the field.
void DestructibleManyMeshController::LogState() const {
    for (size_t b = 0; b < _batches.size(); ++b)
        for (size_t t = 0; t < _batches[b].State.size(); ++t)
            Engine::Log::Info("[" + std::to_string(b) + "," + std::to_string(t) +
                              "] = " + std::to_string(_batches[b].State[t]));
}

}  // namespace Tundralis::Gameplay
