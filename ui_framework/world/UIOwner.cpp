/*
 * Answers whether any of an object's renderers is visible, and remembers the answer so that the
 * renderers need not be asked again on every call. IsVisible first takes the manual and constant
 * answers, then the remembered one if SeenStillHolds finds the cameras and the asked renderers
 * unchanged. Otherwise it walks the list up to the first visible renderer, and RememberSeen
 * records what that answer depended on. Anything new that affects visibility must be both recorded
 * and compared.
 */
#include "ui_framework/world/UIOwner.h"

#include <cstring>
#include <string>

#include "framework/BraskLogger.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Brask::UICore {

void UIOwner::ReadFields(Engine::FieldReader& fields) {
    fields.References("_renderers", _renderers);
    _uiOffset = fields.Vec3("_uiOffset", _uiOffset);
    _isEmptyRenderersListAllowed = fields.Bool("_isEmptyRenderersListAllowed", _isEmptyRenderersListAllowed);
}

void UIOwner::Awake() {
    const std::string& objectName = GetGameObject()->GetName();
    if (_renderers.empty()) {
        if (!_isEmptyRenderersListAllowed)
            Engine::Log::Warning("Renderers are not linked to UIOwner component of " + objectName +
                                     " object. UI owner will be considered visible constantly.",
                                 GetGameObject());
        // An allowed empty list only skips the warning; the owner still counts as visible. The
        // flag is not reset here, so adding renderers after Awake does not end that.
        _isRenderersListCorrupted = true;
    }
    for (const auto& renderer : _renderers) {
        if (renderer) continue;
        Engine::Log::Warning("UIOwner component of " + objectName +
                                 " object has missing references in renderers list. UI owner will be considered "
                                 "visible constantly.",
                             GetGameObject());
        _isRenderersListCorrupted = true;
    }
}

bool UIOwner::IsVisible() const {
    // Being hidden by hand wins over everything, even a corrupted list.
    if (_setInvisibleManually) return false;
    if (_isRenderersListCorrupted) return true;
    if (SeenStillHolds()) return _seenVisible;
    // Dropped before the walk, so that a walk ending at a missing renderer leaves no old answer
    // behind; RememberSeen makes it valid again.
    _seenValid = false;
    for (size_t i = 0; i < _renderers.size(); ++i) {
        const Engine::Renderer* renderer = _renderers[i].Get();
        if (renderer == nullptr) {
            Engine::Log::Error("missing renderer in uiOwner " + GetGameObject()->GetName() + " list", GetGameObject());
            // A destroyed renderer cannot be asked: the walk fails.
            BraskLogger::LogError("UIOwner: IsVisible crashed: the renderer has been destroyed");
            return false;
        }
        if (renderer->IsVisible()) {
            // Only the renderers asked so far matter: if the second of five is the first visible
            // one, i is 1 and two are recorded. Changes to the other three cannot undo the answer.
            RememberSeen(i + 1, true);
            return true;
        }
    }
    RememberSeen(_renderers.size(), false);
    return false;
}

// Compares the recorded state with the present one, cheapest checks first. Any difference only
// costs a new walk, so a doubtful case must return false.
bool UIOwner::SeenStillHolds() const {
    // An unseen owner asked every renderer: one added since may be seen.
    if (!_seenValid || _seenRenderers.size() > _renderers.size() ||
        (!_seenVisible && _seenRenderers.size() != _renderers.size()))
        return false;
    const std::vector<Engine::Camera*>& cameras = Engine::Camera::AllCameras();
    if (cameras.size() != _seenCameras.size()) return false;
    for (size_t i = 0; i < cameras.size(); ++i) {
        // Cameras are compared position by position, so a changed order also leads to a new walk.
        if (!SameCamera(SeeCamera(*cameras[i]), _seenCameras[i])) return false;
    }
    for (size_t i = 0; i < _seenRenderers.size(); ++i) {
        const SeenRenderer& seen = _seenRenderers[i];
        // The size check above keeps this index inside the list even when renderers were taken out
        // since the walk.
        const Engine::Renderer* renderer = _renderers[i].Get();
        if (renderer != seen.renderer || renderer == nullptr) return false;
        if (renderer->IsActiveAndEnabled() != seen.enabled) return false;
        if (!seen.enabled) continue;  // asks nothing more while disabled
        const Engine::Transform* transform = renderer->GetTransform();
        if (transform != seen.transform || (transform != nullptr && transform->ChangeCount() != seen.transformCount) ||
            renderer->GetGameObject()->GetLayer() != seen.layer ||
            std::memcmp(&renderer->GetLocalBounds(), &seen.bounds, sizeof seen.bounds) != 0)
            return false;
    }
    return true;
}

UIOwner::SeenCamera UIOwner::SeeCamera(const Engine::Camera& camera) {
    return SeenCamera{&camera, camera.ViewVersion(), camera.GetCullingMask()};
}

bool UIOwner::SameCamera(const SeenCamera& a, const SeenCamera& b) {
    return a.camera == b.camera && a.view == b.view && a.cullingMask == b.cullingMask;
}

void UIOwner::RememberSeen(size_t asked, bool visible) const {
    // The walk read each asked renderer's world bounds, so each transform's
    // count moves with its next change.
    _seenRenderers.clear();
    for (size_t i = 0; i < asked; ++i) {
        // Not null here: the walk returns at a missing renderer before it gets to remember
        // anything.
        const Engine::Renderer* renderer = _renderers[i].Get();
        SeenRenderer seen;
        seen.renderer = renderer;
        seen.enabled = renderer->IsActiveAndEnabled();
        seen.transform = renderer->GetTransform();
        seen.transformCount = seen.transform != nullptr ? seen.transform->ChangeCount() : 0;
        seen.layer = renderer->GetGameObject()->GetLayer();
        seen.bounds = renderer->GetLocalBounds();
        _seenRenderers.push_back(seen);
    }
    _seenCameras.clear();
    for (const Engine::Camera* camera : Engine::Camera::AllCameras()) _seenCameras.push_back(SeeCamera(*camera));
    _seenVisible = visible;
    _seenValid = true;
}

// The remembered answer needs no reset: "visible" still holds with one more renderer, and "not
// visible" fails the size check.
void UIOwner::AddRenderer(Engine::Renderer* renderer) { _renderers.emplace_back(renderer); }

void UIOwner::GetRenderers() {
    std::vector<Engine::Renderer*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    // Replaces the whole list, including renderers added by hand. A remembered answer is dropped
    // by the pointer comparison if the recorded entries differ.
    _renderers.assign(found.begin(), found.end());
}

}  // namespace Brask::UICore
