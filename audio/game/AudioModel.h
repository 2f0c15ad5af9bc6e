#pragma once

#include "audio/game/AudioData.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

// The settings window's sound and music switches: saved, and turned into the
// mixer's sound and music volumes (1 or 0) after loading and on each change.
// A change is written with the next save of all groups.
class AudioModel final : public ModelBase {
public:
    bool IsSoundsEnabled() const { return _data.IsSoundEnabled; }
    bool IsMusicEnabled() const { return _data.IsMusicEnabled; }

    void ToggleSounds();
    void ToggleMusic();
    void RefreshVolumes();

    ModelDataBase& SaveableData() override { return _data; }

protected:
    void OnDataLoaded() override;

private:
    AudioData _data;
};

}  // namespace Tundralis::Gameplay
