/*
 * Turns touches and simulated taps into pointer events on UI objects. ProcessTouches keeps one
 * PointerEventData per finger between frames and takes each touch through ray cast, press or
 * release, hover and drag, in that order. Tap and TapAt send a press and a release at once through
 * the same ProcessPress. RaycastAll orders its hits topmost first, and the other methods act on
 * the front one. Several buffers are function statics reused between calls, so the code relies on
 * running on one thread at a time.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <functional>

#include "platform/camera/Camera.h"
#include "platform/camera/RectangleUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Touches.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroupUtility.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IEndDragHandler.h"
#include "platform/ui/IInitializePotentialDragHandler.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTargets.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

using namespace EventSystems;

namespace {

// Seconds of unscaled time between two presses on the same object: a second press after 0.2 raises
// the click count to 2, one after 0.4 starts again at 1.
constexpr float MultiClickTime = 0.3f;

// The camera a root canvas is seen through; null for overlay. False when a
// camera canvas has no camera to be seen through.
bool CameraFor(const Canvas& root, Camera*& camera) {
    // A null camera is a valid answer for an overlay, so the return value, not the pointer, tells
    // whether the canvas can be seen.
    camera = nullptr;
    if (root.GetRenderMode() == RenderMode::ScreenSpaceOverlay) return true;
    // The raycaster's own event camera goes before the main camera.
    if (const auto* raycaster = root.GetComponent<GraphicRaycaster>(); raycaster && raycaster->GetEventCamera())
        camera = raycaster->GetEventCamera();
    else camera = Camera::Main();
    return camera != nullptr;
}

// The object's place in the drawing pass: root objects by scene (the
// persistent scene last), then children in order.
struct HierarchyOrder {
    // Members rather than locals, so the many comparisons of one sort reuse their storage.
    std::vector<const GameObject*> chainA;
    std::vector<const GameObject*> chainB;

    static void ChainOf(const GameObject* object, std::vector<const GameObject*>& chain) {
        chain.clear();
        // The chain runs from the object up to its root, so the root is at the back.
        for (; object != nullptr; object = object->GetParent()) chain.push_back(object);
    }

    static size_t IndexIn(const std::vector<std::unique_ptr<GameObject>>& list, const GameObject* object) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].get() == object) return i;
        return list.size();
    }

    static size_t SceneIndex(const Runtime& runtime, const Scene* scene) {
        const auto& scenes = runtime.Scenes();
        for (size_t i = 0; i < scenes.size(); ++i)
            if (scenes[i].get() == scene) return i;
        // A scene not in the list gets an index past all listed ones and so sorts last.
        return scenes.size();
    }

    // True when a is drawn before b (so b is above).
    bool Before(const Runtime& runtime, const GameObject* a, const GameObject* b) {
        // std::sort needs a strict order, in which nothing comes before itself. It also guarantees
        // that the loop below ends, since two different chains must part somewhere.
        if (a == b) return false;
        ChainOf(a, chainA);
        ChainOf(b, chainB);
        // Reverse iterators walk both chains from the root down.
        auto ia = chainA.rbegin();
        auto ib = chainB.rbegin();
        if (*ia != *ib) {
            const size_t sceneA = SceneIndex(runtime, (*ia)->GetScene());
            const size_t sceneB = SceneIndex(runtime, (*ib)->GetScene());
            if (sceneA != sceneB) return sceneA < sceneB;
            const Scene* scene = (*ia)->GetScene();
            // Root objects without a scene have no list to be ordered by; their addresses still
            // give a consistent order.
            if (scene == nullptr) return *ia < *ib;
            return IndexIn(scene->RootObjects(), *ia) < IndexIn(scene->RootObjects(), *ib);
        }
        // Steps down both chains while they agree. For root/panel/a and root/panel/b they part
        // below panel, and the positions of a and b among panel's children decide.
        for (;;) {
            const GameObject* parent = *ia;
            ++ia;
            ++ib;
            if (ia == chainA.rend()) return true;   // a is an ancestor of b
            if (ib == chainB.rend()) return false;  // b is an ancestor of a
            if (*ia != *ib)
                return IndexIn(parent->Children(), *ia) < IndexIn(parent->Children(), *ib);
        }
    }
};

bool TakesInput(const GameObject* object) {
    // Accepts null, which takes no input, so callers can pass a missed ray's object straight in.
    return object != nullptr && object->IsActiveInHierarchy() && CanvasGroupUtility::IsInteractable(*object);
}

// The ancestors of an object, itself first.
void Chain(GameObject* object, std::vector<GameObject*>& out) {
    out.clear();
    for (GameObject* node = object; node != nullptr; node = node->GetParent()) out.push_back(node);
}

glm::vec2 ScreenCentre(const GameObject& element, Camera*& camera) {
    camera = nullptr;
    const RectTransform* rect = element.GetComponent<RectTransform>();
    const Canvas* canvas = element.GetComponentInParent<Canvas>(true);
    // The result is ignored: with no usable camera, the conversion below gets a null one, as for
    // an overlay.
    if (canvas != nullptr) CameraFor(*canvas->GetRootCanvas(), camera);
    if (rect == nullptr) return RectangleUtility::WorldToScreenPoint(camera, element.GetTransform().GetPosition());
    const auto corners = rect->GetWorldCorners();
    // The midpoint of a diagonal is the centre: corners (0, 0) and (100, 40) give (50, 20).
    return RectangleUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
}

}  // namespace

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    Runtime* runtime = Runtime::TryCurrent();
    // Without a current runtime the caller still gets an emptied list.
    if (runtime == nullptr) return;
    // Kept between calls: every finger is ray-cast every frame. The cameras of
    // the root canvases met in this call, looked up once each.
    struct RootCamera {
        const Canvas* root;
        Camera* camera;
        bool usable;
    };
    static std::vector<RootCamera> roots;
    static std::vector<const Image*> hits;
    // Cleared on each call, so a camera found for a root is not carried over to a later one.
    roots.clear();
    hits.clear();
    // Only the targets whose kept box holds the point, and those on camera canvases.
    PointerTargets::Near(*runtime, screenPoint, [&](PointerTarget& target, bool boxed) {
        const Image* image = &target.GetImage();
        // Skips images that are not enabled in the runtime being asked.
        if (image->EnabledIn() != runtime) return;
        const Image::CanvasPlace& place = image->Place();
        if (place.rect == nullptr || place.root == nullptr || !place.root->IsActiveAndEnabled()) return;
        Camera* camera = nullptr;
        if (boxed) {
            // A boxed target is tested against its kept shape on the overlay, and camera stays
            // null for it.
            if (target.IsWaiting() || !target.HoldsInBox(screenPoint) || !target.ContainsOnOverlay(screenPoint)) return;
        } else {
            auto known =
                std::find_if(roots.begin(), roots.end(), [&](const RootCamera& r) { return r.root == place.root; });
            if (known == roots.end()) {
                // An unusable root is stored as well, so its other images are turned away without
                // another camera lookup.
                const bool usable = CameraFor(*place.root, camera);
                roots.push_back({place.root, camera, usable});
                // push_back may move the storage, so the iterator is taken anew.
                known = roots.end() - 1;
            }
            if (!known->usable) return;
            camera = known->camera;
            // A usable root with a null camera is an overlay, where screen bounds can rule out
            // most points before the exact test.
            if (camera == nullptr) {
                const glm::vec4& bounds = place.rect->GetWorldCornersBoundsInPass();
                const glm::vec2 low(bounds.x, bounds.y), high(bounds.z, bounds.w);
                // The margin keeps rounding from rejecting a point on the edge. A rectangle 200
                // wide gets 200 * 0.0001 + 0.001 = 0.021 on each side.
                const glm::vec2 margin = (high - low) * 1e-4f + glm::vec2(1e-3f);
                if (screenPoint.x < low.x - margin.x || screenPoint.x > high.x + margin.x ||
                    screenPoint.y < low.y - margin.y || screenPoint.y > high.y + margin.y)
                    return;
            }
            if (!RectangleUtility::RectangleContainsScreenPoint(place.rect->GetWorldCornersInPass(), screenPoint,
                                                                camera))
                return;
        }
        // Only what is under the point has its canvas groups asked; an object
        // with two images is hit through its first.
        if (image->GetGameObject()->GetComponent<Image>() != image ||
            !CanvasGroupUtility::BlocksRaycasts(place.groups))
            return;
        // The depth is filled in after the walk, once all hits are known.
        RaycastResult hit;
        hit.gameObject = image->GetGameObject();
        hit.camera = camera;
        hit.screenPosition = screenPoint;
        hit.overlay = place.root->GetRenderMode() == RenderMode::ScreenSpaceOverlay;
        // The root's sorting holds unless a nested canvas below replaces it.
        hit.sortingLayer = place.root->GetSortingLayerID();
        hit.sortingOrder = place.root->GetSortingOrder();
        // The deepest enabled nested canvas that overrides sorting decides.
        for (const Canvas* nested : place.nested)
            if (nested->GetOverrideSorting() && nested->IsEnabled()) {
                hit.sortingLayer = nested->GetSortingLayerID();
                hit.sortingOrder = nested->GetSortingOrder();
                break;
            }
        results.push_back(std::move(hit));
        // Pushed together with the result, so index i means the same hit in both lists until the
        // final sort.
        hits.push_back(image);
    });
    // One hit needs no order, so its depth is left as it was constructed.
    if (results.size() < 2) return;
    // Depth: the hits' hierarchy order, worked out among the hits alone.
    static HierarchyOrder order;
    static std::vector<size_t> byHierarchy;
    byHierarchy.resize(results.size());
    // Indices are sorted rather than the results, which keeps results and hits paired while the
    // comparison reads hits.
    for (size_t i = 0; i < byHierarchy.size(); ++i) byHierarchy[i] = i;
    std::sort(byHierarchy.begin(), byHierarchy.end(), [&](size_t a, size_t b) {
        return order.Before(*runtime, hits[a]->GetGameObject(), hits[b]->GetGameObject());
    });
    // Turns the order into depths: for byHierarchy {2, 0, 1}, result 2 gets depth 0, result 0 gets
    // 1 and result 1 gets 2, the last drawn.
    for (size_t i = 0; i < byHierarchy.size(); ++i) results[byHierarchy[i]].depth = static_cast<int>(i);
    // Depths are unique, so the order is total and a plain sort keeps it.
    std::sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Overlay hits come before all others, whatever their sorting: an overlay at order 0 beats
        // a camera canvas at order 100. Higher layer id, then higher order, then greater depth
        // settle the rest.
        if (a.overlay != b.overlay) return a.overlay;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

GameObject* EventSystem::RaycastTop(const glm::vec2& screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    // The object is read through its reference, so null can mean no hit.
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

void EventSystem::HandleEnterAndExit(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.Get();
    // A pointer staying on the same object sends nothing, which lets this run every frame.
    if (oldEnter == newEnter) return;
    std::vector<GameObject*> oldChain;
    std::vector<GameObject*> newChain;
    Chain(oldEnter, oldChain);
    Chain(newEnter, newChain);
    auto contains = [](const std::vector<GameObject*>& chain, GameObject* node) {
        return std::find(chain.begin(), chain.end(), node) != chain.end();
    };
    // Exits first, deepest first, up to the common ancestor.
    for (GameObject* node : oldChain) {
        // Shared ancestors get neither event: moving from panel/a to panel/b exits a and enters b,
        // while panel stays entered. With a null newEnter the new chain is empty and the whole old
        // chain exits.
        if (contains(newChain, node)) break;
        ExecuteEvents::Execute<IPointerExitHandler>(node, data, &IPointerExitHandler::OnPointerExit,
                                                    "OnPointerExit");
    }
    // Set between the two loops, so exit handlers still see the old object and enter handlers the
    // new one.
    data.pointerEnter = newEnter;
    for (GameObject* node : newChain) {
        if (contains(oldChain, node)) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(node, data, &IPointerEnterHandler::OnPointerEnter,
                                                     "OnPointerEnter");
    }
}

bool EventSystem::DeliverClick(PointerEventData& data) {
    GameObject* press = data.pointerPress.Get();
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    // Input is checked again because the down and up handlers have run since the press and may
    // have disabled the object.
    if (press == nullptr || !data.eligibleForClick || !TakesInput(press)) return false;
    // The release may land on a different child than the press, as long as the click handler found
    // from it is the pressed object.
    if (ExecuteEvents::GetEventHandler<EventSystems::IPointerClickHandler>(over) != press) return false;
    return ExecuteEvents::Execute<EventSystems::IPointerClickHandler>(press, data, &EventSystems::IPointerClickHandler::OnPointerClick,
                                                        "OnPointerClick");
}

bool EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released) {
    bool clicked = false;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = glm::vec2(0.0f);
        data.dragging = false;
        // Set before any handler of this press runs; ProcessDrag reads it later.
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Enter events go to the object under the pointer before the press, even if it takes no
        // input.
        HandleEnterAndExit(data, over);
        // The ray stops at an element that takes no input, and nothing below gets the press.
        GameObject* target = TakesInput(over) ? over : nullptr;
        GameObject* pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            target, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
        // With no down handler in the hierarchy, the click handler becomes the pressed object, so
        // an element that only handles clicks can still get one.
        if (pressedObject == nullptr) pressedObject = ExecuteEvents::GetEventHandler<EventSystems::IPointerClickHandler>(target);
        const float now = Time::UnscaledTime();
        // lastPress is written at release, so a repeat counts only after the earlier press has
        // ended.
        if (pressedObject != nullptr && pressedObject == data.lastPress.Get() && now - data.clickTime < MultiClickTime)
            ++data.clickCount;
        else
            data.clickCount = 1;
        data.clickTime = now;
        data.pointerPress = pressedObject;
        data.rawPointerPress = target;
        // The drag receiver is chosen at the press; ProcessDrag starts the drag only once the
        // pointer has moved far enough.
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
        if (GameObject* drag = data.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag, "OnInitializePotentialDrag");
    }
    if (released) {
        // The release order is up, click, end of drag, exit. The click must come before
        // eligibleForClick and pointerPress are cleared, as DeliverClick reads both.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp,
                                                  "OnPointerUp");
        clicked = DeliverClick(data);
        data.eligibleForClick = false;
        data.lastPress = data.pointerPress;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        // A drag that never passed the threshold had no begin event and gets no end event.
        if (GameObject* drag = data.pointerDrag.Get(); drag != nullptr && data.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
        data.dragging = false;
        data.pointerDrag = nullptr;
        // A lifted pointer is over nothing, so the whole entered chain gets its exits.
        HandleEnterAndExit(data, nullptr);
    }
    return clicked;
}

void EventSystem::ProcessMove(PointerEventData& data) {
    // With nothing hit the object is null and everything entered is exited.
    HandleEnterAndExit(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        const float threshold = float(_pixelDragThreshold);
        // Compares squared lengths, which needs no square root. With a threshold of 10, a move of
        // (6, 7) gives 85 < 100 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
        // Stays set until the release, so the begin event is sent once per drag.
        data.dragging = true;
    }
    // Another receiver took the drag over: the press ends without a click.
    if (GameObject* press = data.pointerPress.Get(); press != nullptr && press != data.pointerDrag.Get()) {
        // This also applies when the press sits on a child and the drag handler on its ancestor.
        // Clearing pointerPress afterwards keeps the release from sending this object a second up
        // event.
        ExecuteEvents::Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    // pointerDrag is read again rather than using drag, since the begin handler may have handed
    // the drag to another object.
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag, "OnDrag");
}

bool EventSystem::Tap(GameObject& element) {
    // No ray is cast here, so the element is reached even when another covers it; its active state
    // and canvas groups are therefore checked by hand.
    if (!element.IsActiveInHierarchy() || !CanvasGroupUtility::BlocksRaycasts(element) ||
        !CanvasGroupUtility::IsInteractable(element))
        return false;
    PointerEventData data;
    data.pointerId = TapPointerId;
    Camera* camera = nullptr;
    data.position = ScreenCentre(element, camera);
    data.pointerCurrentRaycast.gameObject = &element;
    data.pointerCurrentRaycast.camera = camera;
    data.pointerCurrentRaycast.screenPosition = data.position;
    // Both calls share data, because the release needs the pressed object that the press stored.
    ProcessPress(data, true, false);
    bool clicked = ProcessPress(data, false, true);
    // Handlers of the older interface take no event data and are not reached by ExecuteEvents, so
    // they are called here after the event path.
    std::vector<Engine::IPointerClickHandler*> older;
    element.GetComponents(older);
    for (Engine::IPointerClickHandler* handler : older) {
        auto* component = dynamic_cast<Component*>(handler);
        // Checked after the press and release events, whose handlers may have disabled the
        // component.
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        // A component with both interfaces belongs to the event path above; calling it here too
        // could run its click twice.
        if (dynamic_cast<EventSystems::IPointerClickHandler*>(handler) != nullptr) continue;
        clicked = true;
        if (Runtime* runtime = Runtime::TryCurrent())
            runtime->Invoke(component, "OnPointerClick", [&] { handler->OnPointerClick(); });
        else handler->OnPointerClick();
    }
    return clicked;
}

bool EventSystem::TapAt(const glm::vec2& screenPoint) {
    PointerEventData data;
    data.pointerId = TapPointerId;
    data.position = screenPoint;
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    // A miss leaves the default result, so the press and release run with no target.
    if (!results.empty()) data.pointerCurrentRaycast = results.front();
    ProcessPress(data, true, false);
    return ProcessPress(data, false, true);
}

PointerEventData& EventSystem::PointerFor(int pointerId, bool& created) {
    for (auto& pointer : _pointers)
        if (pointer->pointerId == pointerId) {
            created = false;
            return *pointer;
        }
    created = true;
    // Each pointer is allocated on its own, so references to it survive growth of the vector; they
    // end when RemovePointer erases it.
    _pointers.push_back(std::make_unique<PointerEventData>());
    _pointers.back()->pointerId = pointerId;
    return *_pointers.back();
}

void EventSystem::RemovePointer(int pointerId) {
    std::erase_if(_pointers, [pointerId](const auto& pointer) { return pointer->pointerId == pointerId; });
}

void EventSystem::ProcessTouches() {
    // Kept between frames: a held finger costs no allocation.
    static std::vector<RaycastResult> results;
    static std::vector<int> seen;
    seen.clear();
    for (int i = 0; i < Touches::Count(); ++i) {
        const Touch touch = Touches::Get(i);
        // Noted for every touch, so the sweep at the end removes only fingers that were not
        // reported this frame.
        seen.push_back(touch.fingerId);
        bool created = false;
        PointerEventData& data = PointerFor(touch.fingerId, created);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A new pointer has no earlier position, so it starts at the touch and its first delta is
        // 0 even if the touch is already moving.
        if (created) data.position = touch.position;
        data.Reset();
        // Must be computed before position is overwritten: going from (100, 50) to (104, 53) gives
        // (4, 3).
        data.delta = pressed ? glm::vec2(0.0f) : touch.position - data.position;
        data.position = touch.position;
        RaycastAll(touch.position, results);
        // The front hit is copied, so handlers below do not depend on the shared results buffer.
        data.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
        ProcessPress(data, pressed, released);
        if (released) {
            RemovePointer(touch.fingerId);
            // RemovePointer has destroyed data, so the move and drag steps must not run.
            continue;
        }
        // Hover is updated before the drag; in the frame of a press it normally finds the pointer
        // already entered and sends nothing.
        ProcessMove(data);
        ProcessDrag(data);
    }
    // Fingers the touches dropped without a lift.
    std::erase_if(_pointers, [&](const auto& pointer) {
        return std::find(seen.begin(), seen.end(), pointer->pointerId) == seen.end();
    });
}

void EventSystem::Reset() {
    // Drops every finger's state without sending up, end-drag or exit events.
    _pointers.clear();
    _pixelDragThreshold = DefaultPixelDragThreshold;
}

}  // namespace Engine
