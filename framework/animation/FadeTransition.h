#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Brask {

// Fades a model out and back in: every renderer under it (particle
// renderers aside) gets transparent copies of its materials whose
// "_BaseColor" alpha tweens down and up, and its regular materials back at
// the end. The built fade is kept and replayed by later fades (with the
// mid-point callback it was built with) until the renderers change.
class FadeTransition : public Engine::Component {
public:
    ENGINE_CLASS(FadeTransition, Component)
    static constexpr const char* TransparentShader = "Tundralis/Lit_MainLightPrimitive_FakeLight_Transparent";
    static int Color1();

    struct RendererMaterials {
        bool Updated = false;
        Engine::Ref<Engine::Renderer> Renderer;
        std::vector<std::shared_ptr<Engine::Material>> OriginalMaterials;
        std::vector<std::shared_ptr<Engine::Material>> FadeMaterials;
    };

    ~FadeTransition() override;

    void InitializeFadeRenderers() { SetupFadeRenderers(); }
    // A fade of `duration` seconds; `onFadeOut` runs when the model is fully transparent.
    void Play(float duration, std::function<void()> onFadeOut = {});
    // Ends a running fade at once: regular materials back, no mid-point callback.
    void Stop();

    const std::vector<RendererMaterials>& FadeRenderers() const { return _fadeRenderers; }
    bool IsPlaying() const { return _fadeAnim && _fadeAnim->IsPlaying(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetupFadeRenderers();
    void TestNewMats();
    void CollectRenderers(std::vector<Engine::Renderer*>& out) const;
    void KillFade();

    std::optional<Engine::Sequence> _fadeAnim;
    std::vector<RendererMaterials> _fadeRenderers;
};

}  // namespace Brask
