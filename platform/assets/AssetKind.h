#pragma once

namespace Engine {

// What a catalogue entry holds, and so how it is loaded.
enum class AssetKind {
    Settings = 0,  // a settings asset created as its registered class
    Template = 1,  // an object template to instantiate
    Text = 2,      // a text file kept as it is
    Scene = 3,     // a scene: listed for queries, loaded by the scene loader
};

}  // namespace Engine
