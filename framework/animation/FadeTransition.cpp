/*
 * Swaps a model's materials for transparent copies, runs one tween sequence over their colour and
 * swaps the originals back. SetupFadeRenderers builds the entry list; Play first has TestNewMats
 * confirm that the list still matches the hierarchy, then replays the kept sequence or builds one.
 * That sequence points into _fadeRenderers and its materials, so the list may change only after
 * KillFade.
 */
#include "framework/animation/FadeTransition.h"

#include <algorithm>

#include "platform/camera/Renderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/tween/Tweens.h"

namespace Brask {

namespace {
constexpr Engine::Color kOpaque{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color kTransparent{1.0f, 1.0f, 1.0f, 0.0f};
constexpr float kHalf = 0.5f;
}  // namespace

int FadeTransition::Color1() {
    static const int id = Engine::Shader::PropertyToID("_BaseColor");
    return id;
}

FadeTransition::~FadeTransition() = default;

void FadeTransition::Awake() { SetupFadeRenderers(); }

void FadeTransition::OnDestroy() { KillFade(); }

void FadeTransition::CollectRenderers(std::vector<Engine::Renderer*>& out) const {
    out.clear();
    GetGameObject()->GetComponentsInChildren(out, false);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](Engine::Renderer* renderer) {
                                 return dynamic_cast<Engine::ParticleSystemRenderer*>(renderer) != nullptr;
                             }),
              out.end());
}

void FadeTransition::KillFade() {
    if (_fadeAnim) _fadeAnim->Kill(false);
    _fadeAnim.reset();
}

void FadeTransition::SetupFadeRenderers() {
    const Engine::Shader* transparent = Engine::Shader::Find(TransparentShader);
    // The kept fade restores the entries as they stand before they go.
    KillFade();
    _fadeRenderers.clear();
    std::vector<Engine::Renderer*> renderers;
    CollectRenderers(renderers);
    for (Engine::Renderer* renderer : renderers) {
        RendererMaterials entry;
        entry.Renderer = renderer;
        entry.OriginalMaterials = renderer->GetSharedMaterials();
        for (const auto& material : entry.OriginalMaterials) {
            // Working on copies leaves the shared originals untouched. An empty slot gets a blank
            // material, so both lists keep the same length and slot order.
            auto copy = material ? std::make_shared<Engine::Material>(*material) : std::make_shared<Engine::Material>();
            copy->SetShader(transparent);
            entry.FadeMaterials.push_back(std::move(copy));
        }
        _fadeRenderers.push_back(std::move(entry));
    }
}

// Compares in both directions: a renderer without an entry, or an entry that no renderer matched
// or whose renderer is gone, rebuilds the list. A rebuild also drops the kept sequence.
void FadeTransition::TestNewMats() {
    for (RendererMaterials& entry : _fadeRenderers) entry.Updated = false;
    std::vector<Engine::Renderer*> renderers;
    CollectRenderers(renderers);
    for (Engine::Renderer* renderer : renderers) {
        const auto found = std::find_if(_fadeRenderers.begin(), _fadeRenderers.end(),
                                        [renderer](const RendererMaterials& entry) { return entry.Renderer.Get() == renderer; });
        if (found == _fadeRenderers.end()) {
            Engine::Log::Info("Rebuild fade renderers.");
            SetupFadeRenderers();
            return;
        }
        found->Updated = true;
    }
    for (const RendererMaterials& entry : _fadeRenderers)
        if (!entry.Updated || !entry.Renderer) {
            Engine::Log::Info("Rebuild fade renderers.");
            SetupFadeRenderers();
            return;
        }
}

void FadeTransition::Play(float duration, std::function<void()> onFadeOut) {
    TestNewMats();
    // The two halves of 0.5 s make a 1 second sequence, so a 2 second fade needs scale 0.5 and a
    // 0.25 second fade scale 4. Zero or negative durations skip the division and get a huge scale,
    // which ends the fade almost at once.
    const float timeScale = duration > 0.0f ? 1.0f / duration : 1e6f;
    if (_fadeAnim && _fadeAnim->IsActive()) {
        _fadeAnim->SetTimeScale(timeScale);
        _fadeAnim->Restart();
        return;
    }
    Engine::Sequence main = Engine::Tweens::NewSequence();
    Engine::Sequence fadeOut = Engine::Tweens::NewSequence();
    Engine::Sequence fadeIn = Engine::Tweens::NewSequence();
    for (size_t i = 0; i < _fadeRenderers.size(); ++i) {
        // These pointers live on inside the sequence after this call. They hold because the vector
        // is cleared and refilled only after KillFade.
        RendererMaterials* entry = &_fadeRenderers[i];
        main.AppendCallback([entry] {
            if (Engine::Renderer* renderer = entry->Renderer.Get()) renderer->SetSharedMaterials(entry->FadeMaterials);
        });
        for (const auto& material : entry->FadeMaterials) {
            // Starts the copy at full alpha, whatever colour it was copied with. The tweens then
            // reach it through a raw pointer, which stays valid as long as the entry's shared_ptr
            // does.
            material->SetColor(Color1(), kOpaque);
            Engine::Material* raw = material.get();
            const auto get = [raw] { return raw->GetColor(Color1()); };
            const auto set = [raw](const Engine::Color& value) { raw->SetColor(Color1(), value); };
            fadeOut.Join(Engine::Tweens::To(get, set, kTransparent, kHalf));
            fadeIn.Join(Engine::Tweens::To(get, set, kOpaque, kHalf));
        }
    }
    main.Append(fadeOut);
    if (onFadeOut) main.AppendCallback([callback = std::move(onFadeOut)] { callback(); });
    main.Append(fadeIn);
    const auto restore = [this] {
        for (RendererMaterials& entry : _fadeRenderers)
            if (Engine::Renderer* renderer = entry.Renderer.Get()) renderer->SetSharedMaterials(entry.OriginalMaterials);
    };
    // Both endings need the restore: a fade that completes, and one killed midway by a rebuild or
    // by OnDestroy. An entry whose renderer is gone is skipped.
    main.OnComplete(restore);
    main.OnKill(restore);
    // Keeps the finished sequence alive so that the next Play can restart it instead of building a
    // new one.
    main.SetAutoKill(false);
    main.SetTimeScale(timeScale);
    _fadeAnim = main;
}

void FadeTransition::Stop() {
    // Completing, unlike KillFade, keeps the sequence for later replays, and its OnComplete
    // handler puts the materials back. Once a fade has finished, this does nothing.
    if (_fadeAnim && _fadeAnim->IsPlaying()) _fadeAnim->Complete(false);
}

}  // namespace Brask
