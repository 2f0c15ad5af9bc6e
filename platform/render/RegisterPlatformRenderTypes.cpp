/*
 * Binds the render component classes to their text names in a TypeRegistry, in one call.
 */
#include "platform/render/RegisterPlatformRenderTypes.h"
#include "platform/render/SpriteRenderer.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace Engine {

// Each name is "Engine." followed by the class name. ParticleSystem and its renderer are separate
// components, so each has its own entry, as do MeshFilter and MeshRenderer.
void RegisterPlatformRenderTypes(TypeRegistry& types) {
    types.Register<MeshFilter>("Engine.MeshFilter");
    types.Register<MeshRenderer>("Engine.MeshRenderer");
    types.Register<LineRenderer>("Engine.LineRenderer");
    types.Register<SpriteRenderer>("Engine.SpriteRenderer");
    types.Register<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer");
    types.Register<ParticleSystemRenderer>("Engine.ParticleSystemRenderer");
    types.Register<ParticleSystem>("Engine.ParticleSystem");
}

}  // namespace Engine
