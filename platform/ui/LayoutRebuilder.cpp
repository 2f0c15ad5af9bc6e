/*
 * Collects the roots of layouts that need work and rebuilds them once per RebuildMarked call.
 * Marking climbs from a rectangle through its chain of running groups, so many changes in one tree
 * end as one entry. A rebuild alternates calculation, children first, with control, parents first,
 * for x and then for y. The marked lists and the _rebuilding flag are shared by all callers; marks
 * made while RebuildMarked runs wait in a second list.
 */
#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/core/ClassCast.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

// Disabled components don't count, so a switched-off group neither extends a chain nor makes its
// object a root.
template <typename T>
bool IsRunningA(const Component& component) {
    return component.IsActiveAndEnabled() && ClassCast<const T>(&component) != nullptr;
}

template <typename T>
bool HasRunning(const GameObject& object) {
    for (const auto& component : object.Components())
        if (IsRunningA<T>(*component)) return true;
    return false;
}

RectTransform* ChildRect(const GameObject& child) { return child.GetComponent<RectTransform>(); }

// One stack for the elements or controllers of every object on the walk's
// path: each call pushes its object's and pops them before it returns, so a
// rebuild allocates nothing once the stacks have grown.
std::vector<ILayoutElement*>& ElementStack() {
    static std::vector<ILayoutElement*> stack;
    return stack;
}

// Remembers whether the controller sizes its own rectangle, so the cast is done once and the two
// passes over the entries just test the flag.
struct ControllerEntry {
    ILayoutController* controller;
    bool self;
};

std::vector<ControllerEntry>& ControllerStack() {
    static std::vector<ControllerEntry> stack;
    return stack;
}

// Runs the action on children before their parent, because a group's totals are built from its
// children's sizes. An object with no running element or group ends the walk.
template <typename Action>
void PerformLayoutCalculation(RectTransform* rect, const Action& action) {
    if (rect == nullptr) return;
    const GameObject& object = *rect->GetGameObject();
    std::vector<ILayoutElement*>& stack = ElementStack();
    const std::size_t begin = stack.size();
    bool group = false;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* element = ClassCast<ILayoutElement>(component.get())) stack.push_back(element);
        if (!group && ClassCast<ILayoutGroup>(component.get()) != nullptr) group = true;
    }
    const std::size_t end = stack.size();
    // Without elements or a group here the subtree has its own roots.
    if (end == begin && !group) return;
    // Each child's call shrinks the stack back to end, so this object's entries stay in place.
    // With begin 2 and two elements, end is 4: children push from 4 upward, then entries 2 and 3
    // run.
    for (const auto& child : object.Children()) PerformLayoutCalculation(ChildRect(*child), action);
    // An action may rebuild another tree on top of the stack; entries are read by place.
    for (std::size_t i = begin; i < end; ++i) action(*ElementStack()[i]);
    ElementStack().resize(begin);
}

// Runs parents before children, since a child's controllers work inside the rectangle its parent
// has just set. An object without a running controller ends the walk.
template <typename Action>
void PerformLayoutControl(RectTransform* rect, const Action& action) {
    if (rect == nullptr) return;
    const GameObject& object = *rect->GetGameObject();
    std::vector<ControllerEntry>& stack = ControllerStack();
    const std::size_t begin = stack.size();
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* controller = ClassCast<ILayoutController>(component.get()))
            stack.push_back(ControllerEntry{controller, ClassCast<ILayoutSelfController>(component.get()) != nullptr});
    }
    const std::size_t end = stack.size();
    if (end == begin) return;
    // Self controllers go first, so the object's own size is set before the others place children
    // in it. Each entry is copied, as an action may grow the stack and move its storage.
    for (std::size_t i = begin; i < end; ++i)
        if (const ControllerEntry entry = ControllerStack()[i]; entry.self) action(*entry.controller);
    for (std::size_t i = begin; i < end; ++i)
        if (const ControllerEntry entry = ControllerStack()[i]; !entry.self) action(*entry.controller);
    // The entries are finished with, so they are popped before the descent.
    ControllerStack().resize(begin);
    for (const auto& child : object.Children()) PerformLayoutControl(ChildRect(*child), action);
}

// Counts the object itself: 1 at the top of the hierarchy, 2 for its child.
int Depth(const RectTransform& rect) {
    int depth = 0;
    for (const GameObject* node = rect.GetGameObject(); node != nullptr; node = node->GetParent()) ++depth;
    return depth;
}

}  // namespace

// The order matters: widths are set before heights are calculated, so a height may depend on the
// final width, as with wrapped text.
void LayoutRebuilder::Rebuild(RectTransform& root) {
    PerformLayoutCalculation(&root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(&root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(&root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(&root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

// Works at once on the given root, without climbing to an outer group. It neither sets _rebuilding
// nor removes a mark, so a marked root is rebuilt again by RebuildMarked.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    if (layoutRoot.GetGameObject() == nullptr) return;
    Rebuild(layoutRoot);
}

// With group A holding group B holding element C, marking C records A. The climb stops at the
// first parent without a rectangle or a running group, so a group beyond such a gap is not
// reached.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    const GameObject* object = rect.GetGameObject();
    if (object == nullptr) return;
    RectTransform* root = &rect;
    for (const GameObject* parent = object->GetParent(); parent != nullptr; parent = parent->GetParent()) {
        RectTransform* parentRect = parent->GetComponent<RectTransform>();
        if (parentRect == nullptr || !HasRunning<ILayoutGroup>(*parent)) break;
        root = parentRect;
    }
    // No group above and no controller here means nothing would set a rectangle, so the request is
    // dropped.
    if (root == &rect && !HasRunning<ILayoutController>(*object)) return;
    auto& list = _rebuilding ? _markedDuringRebuild : _marked;
    for (const auto& marked : list)
        if (marked.Get() == root) return;
    list.emplace_back(root);
}

// Asks about the recorded root itself: an element inside a marked tree gives false.
bool LayoutRebuilder::IsMarked(const RectTransform& rect) {
    for (const auto* list : {&_marked, &_markedDuringRebuild})
        for (const auto& marked : *list)
            if (marked.Get() == &rect) return true;
    return false;
}

void LayoutRebuilder::RebuildMarked() {
    if (_rebuilding) return;
    std::vector<Ref<RectTransform>> roots;
    // Taking the list over leaves _marked empty for the next round.
    roots.swap(_marked);
    // Must come before the sort, whose comparison dereferences both refs.
    std::erase_if(roots, [](const Ref<RectTransform>& root) { return !root.IsUsable(); });
    // Shallower roots go first, so an outer layout has set its rectangles before a root deeper
    // down works inside them. Equal depths keep the order of marking.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return Depth(*a) < Depth(*b); });
    _rebuilding = true;
    try {
        // Checked again here, since an earlier rebuild in this loop may have removed or
        // deactivated a later root.
        for (const auto& root : roots)
            if (RectTransform* rect = root.Get(); rect != nullptr && rect->GetGameObject()->IsActiveInHierarchy())
                Rebuild(*rect);
    } catch (...) {
        // Left at true, the flag would make each later RebuildMarked call return at once.
        _rebuilding = false;
        throw;
    }
    _rebuilding = false;
    // Late marks wait for the next call instead of running now, so layouts that keep marking each
    // other cannot hold up the frame.
    for (auto& late : _markedDuringRebuild) _marked.push_back(std::move(late));
    _markedDuringRebuild.clear();
}

void LayoutRebuilder::Reset() {
    _rebuilding = false;
    _marked.clear();
    _markedDuringRebuild.clear();
}

}  // namespace Engine
