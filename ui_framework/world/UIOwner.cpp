#include "ui_framework/world/UIOwner.h"

#include <string>

#include "framework/BraskLogger.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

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
    if (_setInvisibleManually) return false;
    if (_isRenderersListCorrupted) return true;
    for (const auto& entry : _renderers) {
        const Engine::Renderer* renderer = entry.Get();
        if (renderer == nullptr) {
            Engine::Log::Error("missing renderer in uiOwner " + GetGameObject()->GetName() + " list", GetGameObject());
            // A destroyed renderer cannot be asked: the walk fails.
            BraskLogger::LogError("UIOwner: IsVisible crashed: the renderer has been destroyed");
            return false;
        }
        if (renderer->IsVisible()) return true;
    }
    return false;
}

void UIOwner::AddRenderer(Engine::Renderer* renderer) { _renderers.emplace_back(renderer); }

void UIOwner::GetRenderers() {
    std::vector<Engine::Renderer*> found;
    GetGameObject()->GetComponentsInChildren(found, true);
    _renderers.assign(found.begin(), found.end());
}

}  // namespace Brask::UICore
