/*
 * Keeps a stack of windows for each registered UIOwner and, once per step, moves those windows
 * over their owners on the screen canvas. Showing and hiding go through the shared command queue,
 * so a stack outlives its registration: it is moved to the retired list and freed once the queue
 * is idle. Update runs in a fixed order: free retired stacks, drop owners that are gone, then
 * place windows. Placement projects the owner's position through the gameplay camera, converts it
 * into the holder's rectangle and adds the offsets of owner and window.
 */
#include "ui_framework/world/WorldWindowsController.h"

#include <algorithm>
#include <optional>

#include "platform/camera/Camera.h"
#include "platform/camera/RectangleUtility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntitiesHolder.h"

namespace Brask::UICore {

WorldWindowsController::WorldWindowsController(HierarchicalLayerController* hierarchicalLayerController,
                                               UIEntitiesHolder* entitiesHolder)
    : _hierarchicalLayerController(hierarchicalLayerController), _entitiesHolder(entitiesHolder) {
    _layersByOwner.reserve(64);
    _retiredLayers.reserve(16);
}

// Sends no hide requests; ReleaseAll does that. A queued show keeps this controller's pointer in
// its check, so the queue must not run one after this.
WorldWindowsController::~WorldWindowsController() = default;

void WorldWindowsController::InjectGameplayCamera(Engine::Camera* camera) { _gameplayCamera = camera; }

void WorldWindowsController::InjectUICamera(Engine::Camera* camera) { _uiCamera = camera; }

// Retired stacks are freed before this step can retire more, so one retired here lasts at least
// until the next step. Without a gameplay camera the placing pass is skipped, and new windows stay
// uninitialised.
void WorldWindowsController::Update() {
    FreeRetiredLayers();
    ReleaseDestroyedOwners();
    if (_gameplayCamera) UpdateWindowsPositions(false);
}

void WorldWindowsController::ReleaseAll() {
    for (OwnerLayer& entry : _layersByOwner) {
        HierarchicalEntitiesStorage& hierarchy = entry.layer->Hierarchy();
        // The first request releases the whole stack from the root; the later
        // ones find it empty when they run.
        for (int i = 0; i < hierarchy.GetDepth(); ++i)
            _hierarchicalLayerController->HideEntity(hierarchy.TryGetWithDepth(i), *entry.layer,
                                                     HideInHierarchyStrategy::DefaultCut);
    }
    // The stacks leave the list but not memory, since the hide requests just made refer to them.
    for (OwnerLayer& entry : _layersByOwner) Retire(entry);
    _layersByOwner.clear();
}

void WorldWindowsController::UpdateWindowsPositions(bool force) {
    // The holder is read once per pass, as it was before any window's hook
    // ran, and only by a pass that places a window or runs a hook: a pass
    // over hidden windows that stay hidden does not need it.
    std::optional<HolderGeometry> holder;
    // Indexed walks: a visibility hook may release owners or run the queue.
    for (size_t o = 0; o < _layersByOwner.size(); ++o) {
        const UIOwner* owner = _layersByOwner[o].owner.Get();
        // A plain pointer is enough even if a hook unregisters the owner: the stack then moves to
        // the retired list, which this pass does not free.
        HierarchicalLayer* layer = _layersByOwner[o].layer.get();
        if (owner == nullptr || !_layersByOwner[o].owner.IsUsable()) continue;  // released at the next step
        const HierarchicalEntitiesStorage& hierarchy = layer->Hierarchy();
        for (int i = 0; i < hierarchy.GetDepth(); ++i) {
            // The cast holds because Show, which fills these stacks, accepts only types derived
            // from WorldWindow.
            auto* window = static_cast<WorldWindow*>(hierarchy.TryGetWithDepth(i));
            const bool visible = owner->IsVisible();
            if (!holder && visible != window->IsOwnerVisible()) holder = ReadHolderGeometry();
            window->SetupVisibility(visible);
            // A window not yet placed since its last show is placed even while hidden. After that,
            // hidden ones are skipped unless force is set, and one that turns visible is placed in
            // the same pass.
            if (!window->IsPositionInitialized() || force) {
                if (!holder) holder = ReadHolderGeometry();
                PlaceWindow(*holder, owner, window);
                window->OnPositionInitialized();
            } else if (visible) {
                if (!holder) holder = ReadHolderGeometry();
                PlaceWindow(*holder, owner, window);
            }
        }
    }
}

void WorldWindowsController::UpdateWindowPosition(const UIOwner* owner, WorldWindow* window) const {
    PlaceWindow(ReadHolderGeometry(), owner, window);
}

void WorldWindowsController::PlaceWindow(const HolderGeometry& holder, const UIOwner* owner,
                                         WorldWindow* window) const {
    if (owner == nullptr || window == nullptr || !_gameplayCamera) return;
    const glm::vec3 position = AnchoredPosition(holder, owner->GetTransform()->GetPosition());
    SetViewPosition(window->GetRectTransform(), position, owner->UIOffset() + window->Offset());
}

glm::vec3 WorldWindowsController::GetViewAnchoredPosition(const glm::vec3& worldPosition) const {
    return AnchoredPosition(ReadHolderGeometry(), worldPosition);
}

WorldWindowsController::HolderGeometry WorldWindowsController::ReadHolderGeometry() const {
    HolderGeometry geometry;
    const UIEntitiesHolder* holder = _entitiesHolder.Get();
    const Engine::RectTransform* rect = holder != nullptr ? holder->GetRectTransform() : nullptr;
    if (rect == nullptr) return geometry;
    geometry.present = true;
    geometry.corners = rect->GetWorldCorners();
    geometry.size = rect->GetSize();
    geometry.pivot = rect->GetPivot();
    return geometry;
}

// Without a gameplay camera the result is zero; without a holder it is the raw screen point. The
// projected z is dropped, so z is 0 in each case.
glm::vec3 WorldWindowsController::AnchoredPosition(const HolderGeometry& holder, const glm::vec3& worldPosition) const {
    const Engine::Camera* camera = _gameplayCamera.Get();
    if (camera == nullptr) return glm::vec3(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    if (!holder.present) return glm::vec3(screen.x, screen.y, 0.0f);
    glm::vec2 local(0.0f);
    Engine::RectangleUtility::ScreenPointToLocalPointInRectangle(holder.corners, holder.size, holder.pivot,
                                                                  glm::vec2(screen), _uiCamera.Get(), local);
    return glm::vec3(local.x, local.y, 0.0f);
}

void WorldWindowsController::SetViewPosition(Engine::RectTransform* rectTransform, const glm::vec3& position,
                                             const glm::vec3& offset) {
    if (rectTransform == nullptr) return;
    // Centred once; setting them again each frame would only redo the layout.
    const glm::vec2 centre(0.5f);
    if (rectTransform->GetAnchorMin() != centre) rectTransform->SetAnchorMin(centre);
    if (rectTransform->GetAnchorMax() != centre) rectTransform->SetAnchorMax(centre);
    if (rectTransform->GetPivot() != centre) rectTransform->SetPivot(centre);
    // For example, position (120, -40) with offset (0, 60) gives (120, 20); the z parts are
    // ignored.
    rectTransform->SetAnchoredPosition(glm::vec2(position.x + offset.x, position.y + offset.y));
}

// Compares addresses, which works because a retired stack stays allocated while commands are
// queued: a new stack cannot take its address and let a stale show through.
bool WorldWindowsController::CheckLayerActive(const HierarchicalLayer* layer) const {
    return std::any_of(_layersByOwner.begin(), _layersByOwner.end(),
                       [layer](const OwnerLayer& entry) { return entry.layer.get() == layer; });
}

HierarchicalLayer* WorldWindowsController::FindLayer(const UIOwner* owner) const {
    if (owner == nullptr) return nullptr;
    for (const OwnerLayer& entry : _layersByOwner)
        if (entry.owner.Get() == owner) return entry.layer.get();
    return nullptr;
}

// Looks for no existing entry, so callers try FindLayer first; a second entry for an owner would
// be hidden behind the first. The returned reference survives growth of the list, as the stack is
// allocated on its own.
HierarchicalLayer& WorldWindowsController::RegisterLayer(UIOwner* owner) {
    _layersByOwner.push_back(OwnerLayer{Engine::Ref<UIOwner>(owner),
                                        std::make_unique<HierarchicalLayer>(_entitiesHolder.Get())});
    return *_layersByOwner.back().layer;
}

void WorldWindowsController::Unregister(const UIOwner* owner) {
    auto found = std::find_if(_layersByOwner.begin(), _layersByOwner.end(),
                              [owner](const OwnerLayer& entry) { return entry.owner.Get() == owner; });
    if (found == _layersByOwner.end()) return;
    Retire(*found);
    _layersByOwner.erase(found);
}

void WorldWindowsController::Retire(OwnerLayer& entry) {
    if (entry.layer != nullptr) _retiredLayers.push_back(std::move(entry.layer));
}

void WorldWindowsController::ReleaseDestroyedOwners() {
    // An owner's object went: its windows go too, instead of staying unplaced
    // and reported every frame. Each is reported once, as it goes.
    for (size_t o = 0; o < _layersByOwner.size();) {
        OwnerLayer& entry = _layersByOwner[o];
        if (entry.owner.IsUsable()) {
            ++o;
            continue;
        }
        const HierarchicalEntitiesStorage& hierarchy = entry.layer->Hierarchy();
        for (int i = 0; i < hierarchy.GetDepth(); ++i)
            if (const UIEntity* window = hierarchy.TryGetWithDepth(i))
                Engine::Log::Error("UIOwner for window " + window->GetGameObject()->GetName() +
                                       " is missing, possibly destroyed",
                                   window->GetGameObject());
        // One request on the root is enough, as it releases the whole stack. It must come before
        // Retire, which empties entry.layer.
        if (UIEntity* root = entry.layer->Hierarchy().TryGetWithDepth(0))
            _hierarchicalLayerController->HideEntity(root, *entry.layer, HideInHierarchyStrategy::DefaultCut);
        Retire(entry);
        // Erasing shifts the next entry into this index, so o is not advanced.
        _layersByOwner.erase(_layersByOwner.begin() + static_cast<std::ptrdiff_t>(o));
    }
}

void WorldWindowsController::FreeRetiredLayers() {
    if (_retiredLayers.empty()) return;
    // Both must be false: a command already taken off the queue may still be using a stack.
    if (_hierarchicalLayerController->HasScheduledCommands() || _hierarchicalLayerController->IsRunningCommand())
        return;
    _retiredLayers.clear();
}

}  // namespace Brask::UICore
