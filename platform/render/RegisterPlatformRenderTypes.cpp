#include "platform/render/RegisterPlatformRenderTypes.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {

void RegisterPlatformRenderTypes(TypeRegistry& types) {
    types.Register<MeshFilter, Component>("Engine.MeshFilter");
    types.Register<MeshRenderer, Renderer, Component>("Engine.MeshRenderer");
    types.Register<SkinnedMeshRenderer, Renderer, Component>("Engine.SkinnedMeshRenderer");
    types.Register<ParticleSystemRenderer, Renderer, Component>("Engine.ParticleSystemRenderer");
}

}  // namespace Engine
