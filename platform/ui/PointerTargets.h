#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class Canvas;
class Image;
class Runtime;

// What the pointer rays keep of one raycast target between rays: the box of
// its corners on an overlay canvas (widened by the rectangle test's margin),
// the screen cells it covers, and the last point it was tested at with the
// answer. Its transform and rectangle tell it of each change that can move its
// corners; the hierarchy and layout versions of every other.
class PointerTarget final : private TransformWatcher, private RectLayoutWatcher {
public:
    explicit PointerTarget(Image& image) : _image(&image) {}
    ~PointerTarget();
    PointerTarget(const PointerTarget&) = delete;
    PointerTarget& operator=(const PointerTarget&) = delete;

    Image& GetImage() const { return *_image; }
    // Told of a change and not looked at since (its box may be old).
    bool IsWaiting() const { return _waiting; }
    // The widened box: low x, low y, high x, high y. A point outside is not on it.
    const glm::vec4& Box() const { return _box; }
    bool HoldsInBox(const glm::vec2& point) const {
        return point.x >= _box.x && point.x <= _box.z && point.y >= _box.y && point.y <= _box.w;
    }
    // Whether the kept corners take the point; the answer is kept for the
    // next ray at the same point.
    bool ContainsOnOverlay(const glm::vec2& point);

private:
    friend class PointerTargets;
    // Where the target stands in the index.
    enum class Kind : std::uint8_t {
        Out,         // not a target (disabled, no raycast flag)
        Unplaced,    // joined, not looked at yet
        Parked,      // no rectangle or no canvas until the hierarchy changes
        Boxed,       // in the cells its box covers
        Everywhere,  // tested by every ray (camera canvas, a box that is not finite)
    };

    void OnTransformChanged(Transform& transform) override;
    void OnRectLayoutChanged(RectTransform& rect) override;

    Image* _image;
    Kind _kind = Kind::Out;
    bool _waiting = false;
    Transform* _watchedTransform = nullptr;
    std::size_t _slot = 0;  // in the targets' list, or in the everywhere list
    glm::vec4 _box{0.0f};
    int _cells[4] = {0, 0, -1, -1};  // low column, low row, high column, high row; none while high < low
    glm::vec2 _answeredAt{0.0f};
    bool _answer = false;
    bool _answerKept = false;
};

// The pointer rays' index of the enabled raycast targets: by screen cell for
// overlay canvases, so a ray tests the targets whose box holds its point, not
// every target. A target is looked at again (its corners worked out, its box
// and cells) only after it was told of a change, or when the hierarchy or the
// layout version moved.
class PointerTargets {
public:
    static constexpr int Columns = 8;
    static constexpr int Rows = 16;

    // The target joins while its image is enabled with its raycast flag.
    static void Join(PointerTarget& target);
    static void Leave(PointerTarget& target);

    // Brings the targets of this runtime up to date (working out the corners
    // of those that changed, as the old per-ray pass did, in one pass of the
    // rectangles) and calls visit(target, boxed) for each target that could be
    // under the point: the boxed ones whose cell holds it, then the ones every
    // ray tests. Targets of another runtime may be among them.
    template <typename Visit>
    static void Near(Runtime& runtime, const glm::vec2& point, Visit&& visit) {
        Refresh(runtime);
        const std::vector<PointerTarget*>& cell = _cells[CellIndex(point)];
        for (PointerTarget* target : cell) visit(*target, true);
        for (PointerTarget* target : _everywhere) visit(*target, false);
    }

    // How many targets the index holds in each state (tests).
    static std::size_t JoinedCount() { return _joined.size(); }
    static std::size_t WaitingCount() { return _waiting.size(); }
    // How many times a target was looked at (its corners worked out) so far.
    static std::uint64_t LookCount() { return _looks; }

private:
    friend class PointerTarget;

    static void Refresh(Runtime& runtime);
    static void Wait(PointerTarget& target);
    // Takes the target out of its cells or the everywhere list.
    static void Unplace(PointerTarget& target);
    static void Look(PointerTarget& target, Runtime& runtime);
    // Into the cells of its box, or on the everywhere list.
    static void Place(PointerTarget& target, const Canvas& root, const RectTransform& rect);
    static int Column(float x);
    static int Row(float y);
    static std::size_t CellIndex(const glm::vec2& point) {
        return static_cast<std::size_t>(Row(point.y)) * Columns + static_cast<std::size_t>(Column(point.x));
    }

    static inline std::vector<PointerTarget*> _joined;
    static inline std::vector<PointerTarget*> _waiting;
    static inline std::vector<PointerTarget*> _looking;
    static inline std::vector<PointerTarget*> _everywhere;
    static inline std::vector<std::vector<PointerTarget*>> _cells{static_cast<std::size_t>(Columns * Rows)};
    static inline std::uint64_t _hierarchyVersion = 0;
    static inline std::uint64_t _layoutVersion = 0;
    static inline std::uint64_t _reparents = 0;
    static inline std::uint64_t _looks = 0;
    static inline float _cellWidth = 1.0f;
    static inline float _cellHeight = 1.0f;
};

}  // namespace Engine
