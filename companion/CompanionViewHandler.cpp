/*
 * Changes the dog's look either by baking a base layer together with accessory layers or by
 * putting the base mesh and material straight on the main renderer. SetVisualPreset chooses: a
 * null accessory list asks for the simple way, and a list without a baker logs an error and falls
 * back to it.
 */
#include "companion/CompanionViewHandler.h"

#include <span>
#include <string>

#include "combat/enemies/IVisualLayersBaker.h"
#include "combat/enemies/VisualLayer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Tundralis::Gameplay::Companion {

void CompanionViewHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_baker", _baker);
    fields.Reference("_mainRenderer", _mainRenderer);
    fields.Reference("_dogPettingBaseVfxRoot", _dogPettingBaseVfxRoot);
    fields.Reference("_dogPettingScavengeVfxRoot", _dogPettingScavengeVfxRoot);
}

void CompanionViewHandler::SetUp(Engine::SkinnedMeshRenderer* mainRenderer, Engine::Component* baker) {
    _mainRenderer = mainRenderer;
    _baker = baker;
}

IVisualLayersBaker* CompanionViewHandler::Baker() const {
    Engine::Component* holder = _baker.Get();
    if (holder == nullptr) return nullptr;
    if (auto* baker = dynamic_cast<IVisualLayersBaker*>(holder)) return baker;
    // The field may name the baker's object through another of its components.
    Engine::GameObject* object = holder->GetGameObject();
    return object != nullptr ? object->GetComponent<IVisualLayersBaker>() : nullptr;
}

void CompanionViewHandler::SetVisualPreset(const VisualLayer& baseVisualLayer,
                                           const std::vector<const VisualLayer*>* accessoryVisualLayers) {
    // Null and empty differ: an empty list still goes to the baker, with the base layer alone.
    if (accessoryVisualLayers != nullptr) {
        if (IVisualLayersBaker* baker = Baker()) {
            // The base comes first, so two accessories give three layers with the base at index 0.
            // The vector holds plain pointers and the span only views it, so what the baker
            // receives holds until the next preset refills the vector, and only while the layers
            // themselves live.
            _bakeLayers.clear();
            _bakeLayers.push_back(&baseVisualLayer);
            _bakeLayers.insert(_bakeLayers.end(), accessoryVisualLayers->begin(), accessoryVisualLayers->end());
            baker->Bake(std::span<const VisualLayer* const>(_bakeLayers));
            return;
        }
        const Engine::GameObject* object = GetGameObject();
        Engine::Log::Error(std::string(NoBakerError) + (object != nullptr ? object->GetName() : GetName()), this);
    }
    SimpleReplace(baseVisualLayer);
}

void CompanionViewHandler::SimpleReplace(const VisualLayer& baseVisualLayer) {
    if (baseVisualLayer.Entries.size() > 1) {
        // Several meshes need the baker; the look stays as it is.
        Engine::Log::Error(SeveralBaseMeshesError, this);
        return;
    }
    Engine::SkinnedMeshRenderer* renderer = _mainRenderer.Get();
    if (renderer == nullptr) return;
    // A layer without entries keeps the current mesh and changes the material only.
    if (!baseVisualLayer.Entries.empty()) renderer->SetSharedMesh(baseVisualLayer.Entries.front().Mesh);
    // The whole material list is replaced, leaving the renderer with exactly one.
    renderer->SetSharedMaterials({baseVisualLayer.Material});
}

void CompanionViewHandler::OnRendererUpdateOffscreenChanged(bool value) {
    if (Engine::SkinnedMeshRenderer* renderer = _mainRenderer.Get()) renderer->SetUpdateWhenOffscreen(value);
}

}  // namespace Tundralis::Gameplay::Companion
