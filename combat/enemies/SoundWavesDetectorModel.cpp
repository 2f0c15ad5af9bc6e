/*
 * Sorts sound sources into lists by their type, so that a caller can ask for all sources of one
 * kind. The constructor takes what the registry holds at that moment, then adds the character's
 * gun source; a source that appears later has to come in through RegisterSource. The lists hold
 * plain pointers and own nothing.
 */
#include "combat/enemies/SoundWavesDetectorModel.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay::SoundWaveDetection {

SoundWavesDetectorModel::SoundWavesDetectorModel(ScenesModel* scenesModel) {
    for (SoundWaveSource* source : SceneObjectsRegistry::GetAllGuidOwners<SoundWaveSource>()) RegisterSource(source);
    auto* context = scenesModel != nullptr ? scenesModel->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    Engine::Component* view = context != nullptr ? context->Character() : nullptr;
    auto* character = view != nullptr ? view->GetGameObject()->GetComponent<Character>() : nullptr;
    // The cast gives null for any other kind of component, which RegisterSource ignores.
    if (character != nullptr) RegisterSource(dynamic_cast<SoundWaveSource*>(character->GunSoundSource()));
}

void SoundWavesDetectorModel::RegisterSource(SoundWaveSource* source) {
    if (source == nullptr) return;
    Sources& sources = _soundWaveSourcesData[source->SourceType()];
    // A gun source that also has an id arrives twice, from the registry and from the character,
    // and is listed once.
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
}

// Looks the list up by the source's present type, so the source must still be alive and of the
// type it was registered with.
void SoundWavesDetectorModel::UnregisterSource(SoundWaveSource* source) {
    if (source == nullptr) return;
    auto found = _soundWaveSourcesData.find(source->SourceType());
    if (found == _soundWaveSourcesData.end()) return;
    std::erase(found->second, source);
    if (found->second.empty()) _soundWaveSourcesData.erase(found);
}

bool SoundWavesDetectorModel::TryGetSourcesBytType(SoundWaveSourceType type, const Sources*& sources) const {
    auto found = _soundWaveSourcesData.find(type);
    // The pointer leads into the map itself, so the caller sees later changes and should not keep
    // it past the removal of the kind's last source.
    sources = found != _soundWaveSourcesData.end() && !found->second.empty() ? &found->second : nullptr;
    return sources != nullptr;
}

}  // namespace Tundralis::Gameplay::SoundWaveDetection
