#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace Engine {

class Runtime;
class CharacterController;
class ITriggerListener;

// The enabled colliders of one runtime and the trigger contacts between them.
// Each runtime gets one on first use, stepped by a frame hook before Update
// (as a host engine runs its physics before the scripts) and owned by that
// hook. A step tests every character controller against the triggers near
// it: new contacts enter, kept ones stay, lost ones exit; a collider that is
// disabled or destroyed drops its contacts without an exit, as the engine
// does. Nothing is allocated in steady state.
//
// Colliders sit in a uniform grid over x and z by their world bounds,
// re-placed when their transform or shape changes, so a query costs the
// colliders near it, not all of them. Controllers are there too (a query
// takes them only when asked) and also in a list of their own, which the
// step walks.
class PhysicsWorld {
public:
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world (made on first use); null without a runtime.
    static PhysicsWorld* Current();
    static PhysicsWorld& For(Runtime& runtime);
    // The runtime's world if it has one (and it is not going away).
    static PhysicsWorld* Find(const Runtime& runtime);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The colliders made in this world's runtime and not destroyed, enabled
    // or not: every list keeps room for them all, so enabling a pooled one on
    // a frame grows nothing. Disabled ones keep their grid room too.
    std::size_t KnownCount() const { return _known.size(); }
    // The grid entries kept for the known colliders.
    std::size_t CellRoom() const { return _entryRoom; }
    // Every collider in the order they joined (a slot is null while a step
    // runs if its collider left during it).
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    // Fills `out` (cleared first) with the colliders whose bounds meet
    // `bounds`, controllers only if asked, in the order they joined. Only
    // colliders that joined after `after` (a ColliderSequence) are taken.
    // Their volumes (ColliderVolumeOf) are up to date when it returns.
    void Gather(const ColliderBounds& bounds, std::vector<Collider*>& out, bool withControllers,
                std::uint64_t after = 0);
    // The same into the world's own list, good until the next call (for
    // queries that call nothing back while they walk it).
    const std::vector<Collider*>& Gather(const ColliderBounds& bounds, bool withControllers);
    // The colliders a ray (or a sphere of `radius` along it) may touch within
    // `distance` (endless when infinite), in the order they joined, into the
    // world's own list: the grid cells along the ray are walked, so a long
    // ray costs the cells it crosses, not every collider. Of the colliders
    // the ray's whole box would gather it leaves out only ones whose cells
    // the ray never crosses.
    const std::vector<Collider*>& GatherAlong(const glm::vec3& origin, const glm::vec3& direction, float distance,
                                              float radius, bool withControllers);
    static std::uint64_t ColliderSequence(const Collider& collider) { return collider._sequence; }
    static const ColliderVolume& ColliderVolumeOf(const Collider& collider) { return collider._volume; }
    // The box a gather tests the collider by (up to date after a gather).
    static const ColliderBounds& ColliderBoundsOf(const Collider& collider) { return collider._bounds; }

    // What a result worked out from the colliders over some bounds depends
    // on, so that its caller can keep it: the bounds, whether controllers
    // counted, and when it was taken (one clock for every world, so a mark
    // of a world that went never holds for a new one).
    struct Mark {
        ColliderBounds bounds;
        std::uint64_t world = 0;  // the world's serial; 0 holds nothing
        std::uint64_t at = 0;
        std::uint64_t layers = 0;    // GameObject::LayerVersion()
        std::uint64_t settings = 0;  // Physics::SettingsVersion()
        bool withControllers = false;
        int cells[4] = {0, 0, -1, -1};  // the grid cells of the bounds
    };
    // The world as it stands now for a result over `bounds` (a mark that
    // never holds for bounds too wide to watch).
    Mark MarkFor(const ColliderBounds& bounds, bool withControllers);
    // Whether a result over the mark's bounds still comes out the same: no
    // solid or trigger (nor controller, if they counted) joined, left, moved,
    // changed its shape or its trigger flag in the cells the bounds cover, no
    // object's layer changed and no layer or trigger setting of the queries.
    // Moves waiting to be placed are placed first.
    bool Unchanged(const Mark& mark);

    // One step of trigger contacts.
    void Step();
    size_t ContactCount() const { return _contacts.size(); }

private:
    friend class Collider;
    struct RuntimeTag {};
    // The listening components of one object of a contact, found once and
    // kept while no object's components change (GameObject::HierarchyVersion).
    static constexpr std::uint8_t MaxKeptListeners = 6;
    struct Listeners {
        std::uint64_t version = 0;  // 0: none kept
        std::uint8_t count = 0;
        std::uint16_t at[MaxKeptListeners] = {};  // their places among the object's components
        ITriggerListener* listener[MaxKeptListeners] = {};
    };
    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
        std::uint64_t seenStep = 0;
        Listeners listeners[2];  // the trigger's object's and the other's
    };

    PhysicsWorld(Runtime& runtime, RuntimeTag);
    // A collider is made (or enabled in a world it was not made in) and destroyed.
    void Know(Collider& collider);
    void Forget(Collider& collider);
    // The collider's transform or shape changed.
    void Moved(Collider& collider);
    // Its trigger flag changed: marks over its cells stop holding.
    void Restamp(Collider& collider);
    // The cells the collider covers (or the large list) changed now.
    void Stamp(const Collider& collider);
    // Re-reads the volumes of moved colliders and re-places them.
    void Flush();
    void Place(Collider& collider);
    void Place(Collider& collider, const ColliderVolume& volume);
    void Unplace(Collider& collider);
    std::int32_t& BucketHead(int x, int z);
    // Room in the grid's entries for every cell the collider's bounds can
    // cover wherever it moves (more only when its bounds grow).
    void MakeRoomFor(Collider& collider, int cells);
    void KeepChunkRoom();
    // Takes the grid's colliders along the ray's x-z track; false when that
    // would visit more than `budgetCells` cells or scan more bucket entries
    // than a walk over every collider is worth.
    bool WalkCells(const glm::vec3& origin, const glm::vec3& direction, float from, float to, float radius,
                   float budgetCells, const ColliderBounds& filter, bool everything, std::vector<Collider*>& out);
    void Notify(Collider& on, Collider& other, int kind, Listeners* kept = nullptr);
    void DropContactsOf(const Collider& collider);
    void Detach(Collider& collider);
    // Contacts whose colliders went leave, and the index is made anew.
    void CompactContacts();
    // The contacts are found through an open-addressing table of their
    // indices (no allocation while it has room).
    long FindContact(const Collider* trigger, const Collider* other) const;
    void IndexContact(size_t index);
    void RebuildContactIndex();
    // The controller against the triggers near it.
    void StepController(size_t index);
    // The step's candidates for the controller's bounds taken from its own
    // kept look-up; false when that does not hold.
    bool FromNearby(const CharacterController& character, const ColliderBounds& bounds);

    Runtime* _runtime;
    std::vector<Collider*> _colliders;
    std::vector<Collider*> _controllers;
    bool _listsHaveGaps = false;  // a slot emptied during a step
    std::vector<Collider*> _known;  // in any order: a collider knows its slot
    std::size_t _knownControllers = 0;
    // A bucket is a chain of chunks of the colliders covering its cells
    // (only the first chunk of a chain has room left). The chunks have room
    // for what the grid's colliders can cover (reserved as they join), so a
    // crowd walking into one cell takes freed chunks and never grows a bucket
    // on a frame.
    static constexpr int ChunkColliders = 7;
    struct alignas(64) CellChunk {
        Collider* colliders[ChunkColliders] = {};
        std::int32_t count = 0;
        std::int32_t next = -1;  // -1 ends the chain
    };
    void Insert(std::int32_t& head, Collider& collider);
    void Erase(std::int32_t& head, const Collider& collider);
    std::vector<std::int32_t> _bucketHeads;  // made with the first placed collider
    std::vector<CellChunk> _cellChunks;
    std::int32_t _freeChunk = -1;
    std::size_t _entryRoom = 0;  // the sum of the known colliders' rooms
    std::vector<Collider*> _large;
    std::vector<Collider*> _pending;
    std::vector<Collider*> _stepCandidates;
    std::vector<Collider*> _queryCandidates;
    std::vector<Contact> _contacts;
    std::vector<long> _contactSlots;  // a power of two in size; -1 is empty
    std::uint64_t _nextSequence = 1;
    std::uint64_t _changes = 0;  // joins, leaves and moves: a step looks again after callbacks made some
    std::uint32_t _stamp = 0;
    // The cells any grid collider ever took (they only grow): a walk along
    // an endless ray ends where they end.
    int _usedCells[4] = {0, 0, -1, -1};
    std::uint64_t _step = 0;
    bool _stepping = false;
    // When each bucket's colliders last changed (all, and solids and
    // triggers only), and the large list's; made with the grid.
    const std::uint64_t _serial;
    std::vector<std::uint64_t> _cellStamps;
    std::vector<std::uint64_t> _solidStamps;
    std::uint64_t _largeStamp = 0;
    std::uint64_t _largeSolidStamp = 0;
};

}  // namespace Engine
