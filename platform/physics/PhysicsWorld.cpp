#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ITriggerListener.h"
#include "platform/physics/Physics.h"

namespace Engine {

namespace {

// Process-wide, single-threaded: the world of each live runtime.
struct RuntimeEntry {
    const Runtime* runtime;
    PhysicsWorld* world;
};
std::vector<RuntimeEntry>& Worlds() {
    static std::vector<RuntimeEntry> entries;
    return entries;
}

constexpr size_t kReserved = 256;

// The clock of changes of every world: a stamp is never given twice.
std::uint64_t gClock = 0;
// Marks over more cells than this never hold (watching them costs more than
// the query).
constexpr long long MaxMarkedCells = 64;
enum Kind { Enter = 0, Stay = 1, Exit = 2 };

// Grid cells over x and z; a collider spanning more cells than MaxCells is
// tested by every query instead. Buckets are cells folded by a hash, so the
// grid is unbounded and never allocates per cell.
constexpr float CellSize = 4.0f;
constexpr int MaxCells = 256;
constexpr size_t BucketCount = 4096;  // a power of two
constexpr float CellLimit = 1.0e6f;   // cell indices beyond this are not placed
// Bounds grow by a little so that rounding in them never hides a touch.
constexpr float BoundsMargin = 1e-3f;
// What a collider smaller than a cell can cover wherever it stands (2 by 2
// cells): the grid room a collider is given when it is made.
constexpr int BaseCellRoom = 4;

// The cell of a coordinate, false when the cell lies beyond CellLimit (or
// the coordinate is not a number): every query asks this several times, so
// it takes no call of floor.
bool CellOf(float coordinate, int& cell) {
    const float scaled = coordinate / CellSize;
    // floor(scaled) within [-CellLimit, CellLimit] exactly when scaled is in [-CellLimit, CellLimit + 1).
    if (!(scaled >= -CellLimit && scaled < CellLimit + 1.0f)) return false;
    const int truncated = static_cast<int>(scaled);
    cell = static_cast<float>(truncated) > scaled ? truncated - 1 : truncated;
    return true;
}

bool CellsOf(const ColliderBounds& bounds, int cells[4]) {
    // Infinite and not-a-number bounds fall outside the limit too.
    return CellOf(bounds.min.x, cells[0]) && CellOf(bounds.min.z, cells[1]) && CellOf(bounds.max.x, cells[2]) &&
           CellOf(bounds.max.z, cells[3]) && bounds.IsFinite();
}

long long CellCount(const int cells[4]) {
    return (static_cast<long long>(cells[2]) - cells[0] + 1) * (static_cast<long long>(cells[3]) - cells[1] + 1);
}

// Room for `count` without growing on each call: the lists grow as colliders
// join, never on a frame.
template <typename T>
void KeepRoom(std::vector<T>& list, std::size_t count) {
    if (list.capacity() < count) list.reserve(std::max(count, 2 * list.capacity()));
}

void EraseOne(std::vector<Collider*>& list, const Collider* collider) {
    auto it = std::find(list.begin(), list.end(), collider);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

size_t ContactHash(const Collider* trigger, const Collider* other) {
    const size_t a = std::hash<const Collider*>()(trigger);
    const size_t b = std::hash<const Collider*>()(other);
    return (a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2))) * 0x9e3779b97f4a7c15ull;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Runtime& runtime, RuntimeTag) : _runtime(&runtime), _serial(++gClock) {
    _colliders.reserve(kReserved);
    _controllers.reserve(16);
    _pending.reserve(kReserved);
    _stepCandidates.reserve(64);
    _queryCandidates.reserve(64);
    _contacts.reserve(kReserved);
    _contactSlots.assign(kReserved * 2, -1);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders outlive the world when the runtime goes: they stop watching,
    // and the disabled ones forget it too.
    for (Collider* collider : _colliders)
        if (collider != nullptr && collider->_world == this) Detach(*collider);
    for (Collider* collider : _known) {
        if (collider->_world == this) Detach(*collider);
        collider->_home = nullptr;
        collider->_cellRoom = 0;
    }
    auto& entries = Worlds();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [this](const RuntimeEntry& entry) { return entry.world == this; }),
                  entries.end());
}

PhysicsWorld* PhysicsWorld::Find(const Runtime& runtime) {
    for (const RuntimeEntry& entry : Worlds())
        if (entry.runtime == &runtime) return entry.world;
    return nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime == nullptr ? nullptr : &For(*runtime);
}

PhysicsWorld& PhysicsWorld::For(Runtime& runtime) {
    if (PhysicsWorld* found = Find(runtime)) return *found;
    // The hook owns the world: it goes with the runtime's hooks, before the
    // scenes are torn down, so colliders disabled then find no world.
    std::shared_ptr<PhysicsWorld> owned(new PhysicsWorld(runtime, RuntimeTag{}));
    PhysicsWorld* world = owned.get();
    Worlds().push_back(RuntimeEntry{&runtime, world});
    runtime.AddFrameHook(FramePhase::BeforeUpdate, [owned = std::move(owned)] { owned->Step(); });
    return *world;
}

void PhysicsWorld::Know(Collider& collider) {
    if (collider._home == this) return;
    if (collider._home != nullptr) collider._home->Forget(collider);
    collider._home = this;
    collider._knownAt = _known.size();
    _known.push_back(&collider);
    // Any known collider may be enabled, move, leave the grid or be a query's
    // candidate in one frame: the room is taken now, when it is made.
    const std::size_t known = _known.size();
    KeepRoom(_colliders, known);
    KeepRoom(_pending, known);
    KeepRoom(_large, known);
    KeepRoom(_stepCandidates, known);
    KeepRoom(_queryCandidates, known);
    if (collider.IsCharacterController()) KeepRoom(_controllers, ++_knownControllers);
    collider._cellRoom = BaseCellRoom;
    _entryRoom += static_cast<std::size_t>(BaseCellRoom);
    KeepChunkRoom();
}

void PhysicsWorld::Forget(Collider& collider) {
    if (collider._home != this) return;
    Collider* last = _known.back();
    _known[collider._knownAt] = last;
    last->_knownAt = collider._knownAt;
    _known.pop_back();
    if (collider.IsCharacterController()) --_knownControllers;
    _entryRoom -= static_cast<std::size_t>(collider._cellRoom);
    collider._cellRoom = 0;
    collider._home = nullptr;
    collider._knownAt = 0;
}

void PhysicsWorld::KeepChunkRoom() {
    // Each bucket's chain is full chunks and at most one more.
    KeepRoom(_cellChunks, _entryRoom / ChunkColliders + std::min(_entryRoom, BucketCount) + 1);
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider._world == this) return;
    if (collider._world != nullptr) collider._world->Remove(collider);
    // Made without a runtime or in another one's: known here from now on.
    Know(collider);
    collider._world = this;
    collider._sequence = _nextSequence++;
    collider._pending = false;
    _colliders.push_back(&collider);
    ++_changes;
    // Controllers sit in the grid too, re-placed as they move: a query costs
    // the controllers in its cells, not all of them.
    if (collider.IsCharacterController()) _controllers.push_back(&collider);
    collider.GetTransform()->AddWatcher(collider);
    Place(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._world == this) {
        ++_changes;
        const auto removeFrom = [this, &collider](std::vector<Collider*>& list) {
            auto it = std::find(list.begin(), list.end(), &collider);
            if (it == list.end()) return;
            // During a step the slot is emptied and compacted afterwards, so
            // the step's index walks stay valid.
            if (_stepping) {
                *it = nullptr;
                _listsHaveGaps = true;
            } else {
                list.erase(it);
            }
        };
        removeFrom(_colliders);
        if (collider.IsCharacterController()) removeFrom(_controllers);
        // The cell room stays: enabling it again takes no more.
        Unplace(collider);
        if (collider._pending) EraseOne(_pending, &collider);
        if (_stepping)
            std::replace(_stepCandidates.begin(), _stepCandidates.end(), &collider, static_cast<Collider*>(nullptr));
        Detach(collider);
    }
    DropContactsOf(collider);
}

void PhysicsWorld::Detach(Collider& collider) {
    if (Transform* transform = collider.GetTransform()) transform->RemoveWatcher(collider);
    collider._world = nullptr;
    collider._pending = false;
}

void PhysicsWorld::Moved(Collider& collider) {
    ++_changes;
    if (collider._pending) return;
    collider._pending = true;
    _pending.push_back(&collider);
}

namespace {
// Bit for bit; a collider whose placed shape is the same stays where it is.
bool SameVolume(const ColliderVolume& a, const ColliderVolume& b) {
    static_assert(sizeof(ColliderVolume) == sizeof(ColliderShape) + 22 * sizeof(float), "no padding to compare");
    return std::memcmp(&a, &b, sizeof(ColliderVolume)) == 0;
}
}  // namespace

void PhysicsWorld::Flush() {
    for (Collider* collider : _pending) {
        collider->_pending = false;
        // Reading the volume re-arms the transform's notice of the next change.
        const ColliderVolume volume = collider->WorldVolume();
        // A turn of an upright capsule or a sphere leaves every query's answer
        // as it was (a mesh's triangles may have changed under the same box).
        if (volume.shape != ColliderShape::Mesh && SameVolume(volume, collider->_volume)) continue;
        Unplace(*collider);
        Place(*collider, volume);
    }
    _pending.clear();
}

namespace {
std::size_t BucketOf(int x, int z) {
    const auto hash = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u;
    return hash & (BucketCount - 1);
}
}  // namespace

std::int32_t& PhysicsWorld::BucketHead(int x, int z) { return _bucketHeads[BucketOf(x, z)]; }

void PhysicsWorld::Stamp(const Collider& collider) {
    const std::uint64_t stamp = ++gClock;
    const bool solid = !collider.IsCharacterController();
    if (collider._large) {
        _largeStamp = stamp;
        if (solid) _largeSolidStamp = stamp;
        return;
    }
    if (_cellStamps.empty()) return;
    const int* cells = collider._cells;
    for (int x = cells[0]; x <= cells[2]; ++x)
        for (int z = cells[1]; z <= cells[3]; ++z) {
            const std::size_t bucket = BucketOf(x, z);
            _cellStamps[bucket] = stamp;
            if (solid) _solidStamps[bucket] = stamp;
        }
}

void PhysicsWorld::Restamp(Collider& collider) {
    // A collider waiting to be placed is stamped when it is.
    if (!collider._pending) Stamp(collider);
}

PhysicsWorld::Mark PhysicsWorld::MarkFor(const ColliderBounds& bounds, bool withControllers) {
    Flush();
    Mark mark;
    mark.bounds = bounds;
    mark.withControllers = withControllers;
    int* cells = mark.cells;
    if (!CellsOf(bounds, cells) || CellCount(cells) > MaxMarkedCells) return mark;
    mark.world = _serial;
    mark.at = gClock;
    mark.layers = GameObject::LayerVersion();
    mark.settings = Physics::SettingsVersion();
    return mark;
}

bool PhysicsWorld::Unchanged(const Mark& mark) {
    if (mark.world != _serial || mark.layers != GameObject::LayerVersion() ||
        mark.settings != Physics::SettingsVersion())
        return false;
    Flush();
    if ((mark.withControllers ? _largeStamp : _largeSolidStamp) > mark.at) return false;
    if (_cellStamps.empty()) return true;
    const int* cells = mark.cells;
    const std::vector<std::uint64_t>& stamps = mark.withControllers ? _cellStamps : _solidStamps;
    for (int x = cells[0]; x <= cells[2]; ++x)
        for (int z = cells[1]; z <= cells[3]; ++z)
            if (stamps[BucketOf(x, z)] > mark.at) return false;
    return true;
}

void PhysicsWorld::MakeRoomFor(Collider& collider, int cells) {
    // Bounds of extent w cover at most floor(w / CellSize) + 2 cells along an axis, wherever they stand.
    const ColliderBounds& bounds = collider._bounds;
    const float alongX = std::floor((bounds.max.x - bounds.min.x) / CellSize) + 2.0f;
    const float alongZ = std::floor((bounds.max.z - bounds.min.z) / CellSize) + 2.0f;
    const float most = std::min(alongX * alongZ, static_cast<float>(MaxCells));
    const int room = std::max(cells, static_cast<int>(most));
    if (room <= collider._cellRoom) return;
    _entryRoom += static_cast<std::size_t>(room - collider._cellRoom);
    collider._cellRoom = room;
    KeepChunkRoom();
}

void PhysicsWorld::Insert(std::int32_t& head, Collider& collider) {
    if (head >= 0) {
        CellChunk& first = _cellChunks[static_cast<std::size_t>(head)];
        if (first.count < ChunkColliders) {
            first.colliders[first.count++] = &collider;
            return;
        }
    }
    std::int32_t at = _freeChunk;
    if (at >= 0) {
        _freeChunk = _cellChunks[static_cast<std::size_t>(at)].next;
    } else {
        at = static_cast<std::int32_t>(_cellChunks.size());
        _cellChunks.emplace_back();
    }
    CellChunk& chunk = _cellChunks[static_cast<std::size_t>(at)];
    chunk.colliders[0] = &collider;
    chunk.count = 1;
    chunk.next = head;
    head = at;
}

void PhysicsWorld::Erase(std::int32_t& head, const Collider& collider) {
    for (std::int32_t at = head; at >= 0;) {
        CellChunk& chunk = _cellChunks[static_cast<std::size_t>(at)];
        for (int i = 0; i < chunk.count; ++i) {
            if (chunk.colliders[i] != &collider) continue;
            // The first chunk's last collider fills the hole, so only the first chunk is ever short.
            CellChunk& first = _cellChunks[static_cast<std::size_t>(head)];
            chunk.colliders[i] = first.colliders[--first.count];
            first.colliders[first.count] = nullptr;
            if (first.count == 0) {
                const std::int32_t freed = head;
                head = first.next;
                first.next = _freeChunk;
                _freeChunk = freed;
            }
            return;
        }
        at = chunk.next;
    }
}

void PhysicsWorld::Place(Collider& collider) {
    // Reading the volume re-arms the transform's notice of the next change.
    Place(collider, collider.WorldVolume());
}

void PhysicsWorld::Place(Collider& collider, const ColliderVolume& volume) {
    collider._volume = volume;
    collider._bounds = ColliderBounds::Of(collider._volume).Expanded(BoundsMargin);
    int cells[4];
    collider._large = !CellsOf(collider._bounds, cells) || CellCount(cells) > MaxCells;
    if (collider._large) {
        _large.push_back(&collider);
        Stamp(collider);
        return;
    }
    if (_bucketHeads.empty()) {
        _bucketHeads.assign(BucketCount, -1);
        _cellStamps.assign(BucketCount, 0);
        _solidStamps.assign(BucketCount, 0);
    }
    MakeRoomFor(collider, static_cast<int>(CellCount(cells)));
    if (_usedCells[2] < _usedCells[0]) {
        std::copy(cells, cells + 4, _usedCells);
    } else {
        _usedCells[0] = std::min(_usedCells[0], cells[0]);
        _usedCells[1] = std::min(_usedCells[1], cells[1]);
        _usedCells[2] = std::max(_usedCells[2], cells[2]);
        _usedCells[3] = std::max(_usedCells[3], cells[3]);
    }
    std::copy(cells, cells + 4, collider._cells);
    for (int x = cells[0]; x <= cells[2]; ++x)
        for (int z = cells[1]; z <= cells[3]; ++z) Insert(BucketHead(x, z), collider);
    Stamp(collider);
}

void PhysicsWorld::Unplace(Collider& collider) {
    Stamp(collider);
    if (collider._large) {
        EraseOne(_large, &collider);
        return;
    }
    const int* cells = collider._cells;
    for (int x = cells[0]; x <= cells[2]; ++x)
        for (int z = cells[1]; z <= cells[3]; ++z) Erase(BucketHead(x, z), collider);
}

void PhysicsWorld::Gather(const ColliderBounds& bounds, std::vector<Collider*>& out, bool withControllers,
                          std::uint64_t after) {
    Flush();
    out.clear();
    // Room for all the world knows: a crowd coming near the caller grows no list on a frame.
    KeepRoom(out, std::max(_known.size(), _colliders.size()));
    ++_stamp;
    // Bounds that are not finite (an endless ray) take every collider: the exact test decides.
    const bool everything = !bounds.IsFinite();
    const auto take = [&](Collider* collider) {
        if (collider == nullptr || collider->_stamp == _stamp || collider->_sequence <= after) return;
        if (!withControllers && collider->IsCharacterController()) return;
        collider->_stamp = _stamp;
        if (everything || collider->_bounds.Overlaps(bounds)) out.push_back(collider);
    };
    int cells[4];
    if (!CellsOf(bounds, cells) || CellCount(cells) > static_cast<long long>(BucketCount)) {
        for (Collider* collider : _colliders) take(collider);
    } else if (!_bucketHeads.empty()) {
        for (int x = cells[0]; x <= cells[2]; ++x)
            for (int z = cells[1]; z <= cells[3]; ++z)
                for (std::int32_t at = BucketHead(x, z); at >= 0;) {
                    const CellChunk& chunk = _cellChunks[static_cast<std::size_t>(at)];
                    for (int i = 0; i < chunk.count; ++i) take(chunk.colliders[i]);
                    at = chunk.next;
                }
    }
    for (Collider* collider : _large) take(collider);
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->_sequence < b->_sequence; });
}

namespace {

// A ray's parameters whose point lies within [low, high] on one axis,
// intersected with [from, to]; false when none.
bool ClipToSlab(float origin, float direction, float low, float high, float& from, float& to) {
    if (direction == 0.0f) return origin >= low && origin <= high;
    float a = (low - origin) / direction;
    float b = (high - origin) / direction;
    if (a > b) std::swap(a, b);
    from = std::max(from, a);
    to = std::min(to, b);
    return from <= to;
}

constexpr long long MaxWalkedCells = 4 * static_cast<long long>(BucketCount);

}  // namespace

bool PhysicsWorld::WalkCells(const glm::vec3& origin, const glm::vec3& direction, float from, float to, float radius,
                             float budgetCells, const ColliderBounds& filter, bool everything,
                             std::vector<Collider*>& out) {
    if (_bucketHeads.empty() || _usedCells[2] < _usedCells[0]) return true;
    // The track grown by the radius (and a little for rounding) as a square:
    // it holds every point the ray's sphere reaches.
    const float grow = radius + BoundsMargin + 1e-4f * std::max(std::abs(origin.x), std::abs(origin.z));
    const float lowX = static_cast<float>(_usedCells[0]) * CellSize, highX = static_cast<float>(_usedCells[2] + 1) * CellSize;
    const float lowZ = static_cast<float>(_usedCells[1]) * CellSize, highZ = static_cast<float>(_usedCells[3] + 1) * CellSize;
    // Beyond the used cells the ray meets no grid collider.
    if (!ClipToSlab(origin.x, direction.x, lowX - grow, highX + grow, from, to)) return true;
    if (!ClipToSlab(origin.z, direction.z, lowZ - grow, highZ + grow, from, to)) return true;
    if (!std::isfinite(from) || !std::isfinite(to)) {
        // Along y only: one place in x and z.
        from = to = std::isfinite(from) ? from : (std::isfinite(to) ? to : 0.0f);
        if (direction.x != 0.0f || direction.z != 0.0f) return false;
    }
    // Cells of coordinates far outside the used ones are clamped before they become integers.
    // Worth it only when the cells along the track are clearly fewer than what
    // the box would cost.
    const float across = 2.0f * (1.0f + grow / CellSize);
    const float alongX = std::abs(direction.x) * (to - from) / CellSize;
    const float alongZ = std::abs(direction.z) * (to - from) / CellSize;
    if (alongX + alongZ + across * (std::min(alongX, alongZ) + 1.0f) > budgetCells) return false;
    const auto clampCell = [](float coordinate, int low, int high) {
        const float cell = std::floor(coordinate / CellSize);
        return std::clamp(static_cast<int>(std::clamp(cell, -2.0f * CellLimit, 2.0f * CellLimit)), low, high);
    };
    const float startX = origin.x + direction.x * from, endX = origin.x + direction.x * to;
    const int firstColumn = clampCell(std::min(startX, endX) - grow, _usedCells[0], _usedCells[2]);
    const int lastColumn = clampCell(std::max(startX, endX) + grow, _usedCells[0], _usedCells[2]);
    long long visited = 0;
    std::size_t scanned = 0;
    const std::size_t worthScanning = 4 * _colliders.size() + 64;
    // A bucket holds the colliders of every cell folded onto it: only those
    // covering the walked cell are the ray's.
    const auto take = [&](Collider* collider, int column, int row) {
        if (collider == nullptr || collider->_stamp == _stamp) return;
        const int* cells = collider->_cells;
        if (column < cells[0] || column > cells[2] || row < cells[1] || row > cells[3]) return;
        collider->_stamp = _stamp;
        if (everything || collider->_bounds.Overlaps(filter)) out.push_back(collider);
    };
    for (int column = firstColumn; column <= lastColumn; ++column) {
        // Where on the ray its grown track lies over this column.
        float a = from, b = to;
        const float columnLow = static_cast<float>(column) * CellSize;
        if (!ClipToSlab(origin.x, direction.x, columnLow - grow, columnLow + CellSize + grow, a, b)) continue;
        const float zA = origin.z + direction.z * a, zB = origin.z + direction.z * b;
        const int firstRow = clampCell(std::min(zA, zB) - grow, _usedCells[1], _usedCells[3]);
        const int lastRow = clampCell(std::max(zA, zB) + grow, _usedCells[1], _usedCells[3]);
        visited += lastRow - firstRow + 1;
        if (visited > MaxWalkedCells) return false;
        for (int row = firstRow; row <= lastRow; ++row) {
            for (std::int32_t at = BucketHead(column, row); at >= 0;) {
                const CellChunk& chunk = _cellChunks[static_cast<std::size_t>(at)];
                // Past a walk over every collider's worth of entries, that walk is cheaper.
                scanned += static_cast<std::size_t>(chunk.count);
                if (scanned > worthScanning) return false;
                for (int i = 0; i < chunk.count; ++i) take(chunk.colliders[i], column, row);
                at = chunk.next;
            }
        }
    }
    return true;
}

const std::vector<Collider*>& PhysicsWorld::GatherAlong(const glm::vec3& origin, const glm::vec3& direction,
                                                        float distance, float radius, bool withControllers) {
    const glm::vec3 end = origin + direction * distance;
    const ColliderBounds swept{glm::min(origin, end) - glm::vec3(radius), glm::max(origin, end) + glm::vec3(radius)};
    const bool usable = std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z) &&
                        std::isfinite(direction.x) && std::isfinite(direction.y) && std::isfinite(direction.z) &&
                        std::isfinite(radius) && radius >= 0.0f && !std::isnan(distance) && distance >= 0.0f;
    int cells[4];
    // A ray within a few cells gathers its box as any query does.
    const bool boxPlaced = CellsOf(swept, cells) && CellCount(cells) <= static_cast<long long>(BucketCount);
    if (!usable || (boxPlaced && CellCount(cells) <= 16)) return Gather(swept, withControllers);
    // The box costs its cells, or a walk over every collider.
    const float boxCost = boxPlaced ? static_cast<float>(CellCount(cells)) : static_cast<float>(_colliders.size());

    Flush();
    std::vector<Collider*>& out = _queryCandidates;
    out.clear();
    ++_stamp;
    // An endless ray's box is not finite: every collider it can reach is taken.
    const bool everything = !swept.IsFinite();
    if (!WalkCells(origin, direction, 0.0f, distance, radius, boxCost / 2.0f, swept, everything, out))
        return Gather(swept, withControllers);
    const auto take = [&](Collider* collider) {
        if (collider == nullptr || collider->_stamp == _stamp) return;
        collider->_stamp = _stamp;
        if (everything || collider->_bounds.Overlaps(swept)) out.push_back(collider);
    };
    for (Collider* collider : _large) take(collider);
    // The cells hold controllers too: a query that did not ask for them drops them.
    if (!withControllers)
        out.erase(std::remove_if(out.begin(), out.end(), [](const Collider* c) { return c->IsCharacterController(); }),
                  out.end());
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->_sequence < b->_sequence; });
    return out;
}

const std::vector<Collider*>& PhysicsWorld::Gather(const ColliderBounds& bounds, bool withControllers) {
    Gather(bounds, _queryCandidates, withControllers);
    return _queryCandidates;
}

void PhysicsWorld::DropContactsOf(const Collider& collider) {
    bool dropped = false;
    for (Contact& contact : _contacts)
        if (contact.trigger.Get() == &collider || contact.other.Get() == &collider) {
            contact.trigger.Reset();
            contact.other.Reset();
            dropped = true;
        }
    if (dropped && !_stepping) CompactContacts();
}

void PhysicsWorld::CompactContacts() {
    _contacts.erase(std::remove_if(_contacts.begin(), _contacts.end(),
                                   [](const Contact& contact) { return !contact.trigger || !contact.other; }),
                    _contacts.end());
    RebuildContactIndex();
}

long PhysicsWorld::FindContact(const Collider* trigger, const Collider* other) const {
    const size_t mask = _contactSlots.size() - 1;
    for (size_t slot = ContactHash(trigger, other) & mask;; slot = (slot + 1) & mask) {
        const long index = _contactSlots[slot];
        if (index < 0) return -1;
        const Contact& contact = _contacts[static_cast<size_t>(index)];
        if (contact.trigger.Get() == trigger && contact.other.Get() == other) return index;
    }
}

void PhysicsWorld::IndexContact(size_t index) {
    if ((_contacts.size() + 1) * 2 > _contactSlots.size()) {
        RebuildContactIndex();
        return;
    }
    const Contact& contact = _contacts[index];
    const size_t mask = _contactSlots.size() - 1;
    size_t slot = ContactHash(contact.trigger.Get(), contact.other.Get()) & mask;
    while (_contactSlots[slot] >= 0) slot = (slot + 1) & mask;
    _contactSlots[slot] = static_cast<long>(index);
}

void PhysicsWorld::RebuildContactIndex() {
    size_t size = std::max<size_t>(_contactSlots.size(), 16);
    while ((_contacts.size() + 1) * 2 > size) size *= 2;
    _contactSlots.assign(size, -1);
    const size_t mask = size - 1;
    for (size_t i = 0; i < _contacts.size(); ++i) {
        const Contact& contact = _contacts[i];
        if (!contact.trigger || !contact.other) continue;
        size_t slot = ContactHash(contact.trigger.Get(), contact.other.Get()) & mask;
        while (_contactSlots[slot] >= 0) slot = (slot + 1) & mask;
        _contactSlots[slot] = static_cast<long>(i);
    }
}

namespace {
// The component as a trigger listener, or null, known by class: a step asks it
// of every component of both objects of each contact, every step a contact
// stays, and the cast costs the most. Within objects of one class the
// listener sits at one distance from the component, so the cast runs once
// per class.
ITriggerListener* ListenerOf(Component& component) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool listens = false;
        std::ptrdiff_t offset = 0;
    };
    static constexpr std::size_t Slots = 512;
    static Slot slots[Slots];
    const std::type_info* type = &typeid(component);
    std::size_t at = (reinterpret_cast<std::uintptr_t>(type) >> 4) & (Slots - 1);
    char* base = reinterpret_cast<char*>(&component);
    for (std::size_t probe = 0; probe < Slots; ++probe, at = (at + 1) & (Slots - 1)) {
        Slot& slot = slots[at];
        if (slot.type == type)
            return slot.listens ? reinterpret_cast<ITriggerListener*>(base + slot.offset) : nullptr;
        if (slot.type == nullptr) {
            auto* listener = dynamic_cast<ITriggerListener*>(&component);
            slot.type = type;
            slot.listens = listener != nullptr;
            if (listener != nullptr) slot.offset = reinterpret_cast<char*>(listener) - base;
            return listener;
        }
    }
    return dynamic_cast<ITriggerListener*>(&component);  // every slot taken
}
}  // namespace

void PhysicsWorld::Notify(Collider& on, Collider& other, int kind, Listeners* kept) {
    GameObject* object = on.GetGameObject();
    if (object == nullptr) return;
    static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    const auto call = [&](Component* component, ITriggerListener* listener) {
        _runtime->Invoke(component, kNames[kind], [&] {
            if (kind == Enter) listener->OnTriggerEnter(other);
            else if (kind == Stay) listener->OnTriggerStay(other);
            else listener->OnTriggerExit(other);
        });
    };
    const std::uint64_t version = GameObject::HierarchyVersion();
    size_t from = 0;
    if (kept != nullptr && kept->version == version) {
        // No object's components changed since they were found: the same
        // places hold the same listeners.
        for (std::uint8_t k = 0; k < kept->count; ++k) {
            const size_t i = kept->at[k];
            call(object->Components()[i].get(), kept->listener[k]);
            // A listener that changed components leaves the rest to the walk.
            if (GameObject::HierarchyVersion() != version) {
                from = i + 1;
                kept = nullptr;
                break;
            }
        }
        if (kept != nullptr) return;
    }
    if (kept != nullptr) {
        kept->version = version;
        kept->count = 0;
    }
    // Index walk: a listener may add components.
    for (size_t i = from; i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (component->IsMarkedForDestroy()) continue;
        ITriggerListener* listener = ListenerOf(*component);
        if (listener == nullptr) continue;
        if (kept != nullptr) {
            if (kept->count < MaxKeptListeners && i <= UINT16_MAX) {
                kept->at[kept->count] = static_cast<std::uint16_t>(i);
                kept->listener[kept->count++] = listener;
            } else {
                kept->version = 0;  // too many to keep
            }
        }
        call(component, listener);
        if (kept != nullptr && GameObject::HierarchyVersion() != version) {
            kept->version = 0;
            kept = nullptr;
        }
    }
}

void PhysicsWorld::StepController(size_t index) {
    Collider* controller = _controllers[index];
    auto* character = static_cast<CharacterController*>(controller);
    // Triggers are taken in the order they joined. A callback that adds,
    // removes or moves colliders (or moves the controller) makes the rest be
    // looked up again from where the walk is.
    std::uint64_t after = 0;
    bool again = true;
    while (again && _controllers[index] == controller) {
        again = false;
        ColliderVolume self = character->WorldVolume();
        const ColliderBounds bounds = ColliderBounds::Of(self);
        // A controller that stands where it stood in the last step, among
        // triggers that did not change, is in the same triggers: only their
        // callbacks run again.
        const bool standing = after == 0 && SameVolume(self, character->_stepVolume);
        const bool replay = standing && Unchanged(character->_stepMark);
        bool record = false;
        if (replay) {
            _stepCandidates.assign(character->_stepTriggers.begin(), character->_stepTriggers.end());
        } else {
            if (after != 0 || !FromNearby(*character, bounds)) Gather(bounds, _stepCandidates, false, after);
            // Marked before any callback, so that what they change shows.
            record = standing;
            character->_stepMark = record ? MarkFor(bounds, false) : Mark{};
            character->_stepVolume = self;
            if (record) {
                KeepRoom(character->_stepTriggers, _stepCandidates.size());
                character->_stepTriggers.clear();
            }
        }
        const std::uint64_t changes = _changes;
        for (size_t t = 0; t < _stepCandidates.size() && _controllers[index] == controller; ++t) {
            Collider* trigger = _stepCandidates[t];
            if (trigger == nullptr) continue;
            after = trigger->_sequence;
            if (!replay) {
                if (!trigger->IsTrigger()) continue;
                if (Physics::GetIgnoreLayerCollision(controller->GetGameObject()->GetLayer(),
                                                     trigger->GetGameObject()->GetLayer()))
                    continue;
                if (!Physics::Overlaps(self, trigger->_volume)) continue;
                if (record) character->_stepTriggers.push_back(trigger);
            }
            const long known = FindContact(trigger, controller);
            const Ref<Collider> triggerRef(trigger);
            const Ref<Collider> otherRef(controller);
            if (known >= 0) {
                // The contacts do not move while a step runs: no callback adds one.
                Contact& contact = _contacts[static_cast<size_t>(known)];
                contact.seenStep = _step;
                Notify(*trigger, *controller, Stay, &contact.listeners[0]);
                if (otherRef && triggerRef) Notify(*controller, *trigger, Stay, &contact.listeners[1]);
            } else {
                _contacts.push_back(Contact{triggerRef, otherRef, _step, {}});
                IndexContact(_contacts.size() - 1);
                Contact& contact = _contacts.back();
                Notify(*trigger, *controller, Enter, &contact.listeners[0]);
                if (otherRef && triggerRef) Notify(*controller, *trigger, Enter, &contact.listeners[1]);
            }
            if (_controllers[index] != controller) break;
            const ColliderVolume now = character->WorldVolume();
            if (_changes != changes || now.a != self.a || now.b != self.b || now.radius != self.radius) {
                again = true;
                break;
            }
        }
        // A walk cut short left the list unfinished.
        if (again && _controllers[index] == controller) character->_stepMark = Mark{};
    }
}

bool PhysicsWorld::FromNearby(const CharacterController& character, const ColliderBounds& bounds) {
    // The controller's last whole look-up of solids and triggers holds the
    // same colliders in the same order as a gather over bounds inside it,
    // while nothing there changed.
    const Mark& mark = character._nearbyMark;
    if (!bounds.IsFinite() || !mark.bounds.Contains(bounds) || !Unchanged(mark)) return false;
    _stepCandidates.clear();
    for (Collider* collider : character._nearby)
        if (collider->_bounds.Overlaps(bounds)) _stepCandidates.push_back(collider);
    return true;
}

void PhysicsWorld::Step() {
    if (_stepping) return;
    _stepping = true;
    ++_step;
    Flush();
    for (size_t c = 0; c < _controllers.size(); ++c)
        if (_controllers[c] != nullptr) StepController(c);
    // Contacts not seen this step end; ones whose colliders went end silently.
    bool ended = false;
    for (size_t i = 0; i < _contacts.size(); ++i) {
        Contact& contact = _contacts[i];
        if (!contact.trigger || !contact.other) {
            ended = true;
            continue;
        }
        if (contact.seenStep == _step) continue;
        ended = true;
        const Ref<Collider> trigger = contact.trigger;
        const Ref<Collider> other = contact.other;
        contact.trigger.Reset();
        contact.other.Reset();
        Notify(*trigger, *other, Exit);
        if (trigger && other) Notify(*other, *trigger, Exit);
    }
    if (ended) CompactContacts();
    // Only a step that removed something has gaps to close: a quiet step
    // does not walk the collider list.
    if (_listsHaveGaps) {
        _colliders.erase(std::remove(_colliders.begin(), _colliders.end(), nullptr), _colliders.end());
        _controllers.erase(std::remove(_controllers.begin(), _controllers.end(), nullptr), _controllers.end());
        _listsHaveGaps = false;
    }
    _stepCandidates.clear();
    _stepping = false;
}

}  // namespace Engine
