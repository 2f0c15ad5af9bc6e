#pragma once

#include <vector>

#include "combat/enemies/SoundWaveSource.h"
#include "framework/IDisposable.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class ScenesModel;
}

namespace Tundralis::Gameplay::SoundWaveDetection {

// The scene's sound-wave sources by kind (gameplay row 3): every source of
// the scene-object registry, then the avatar's gun source, each once.
class SoundWavesDetectorModel final : public ModelBase, public Brask::IDisposable {
public:
    using Sources = std::vector<SoundWaveSource*>;

    explicit SoundWavesDetectorModel(ScenesModel* scenesModel);

    void RegisterSource(SoundWaveSource* source);
    void UnregisterSource(SoundWaveSource* source);
    // True with the live list when the kind has sources.
    bool TryGetSourcesBytType(SoundWaveSourceType type, const Sources*& sources) const;
    void Dispose() override { _soundWaveSourcesData.clear(); }

private:
    Engine::OrderedMap<SoundWaveSourceType, Sources> _soundWaveSourcesData;
};

}  // namespace Tundralis::Gameplay::SoundWaveDetection
