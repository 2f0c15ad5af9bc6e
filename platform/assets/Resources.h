#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Engine {

// Built-in text resources under content/resources/, addressed by their path
// without extension: "Settings/CharacterSettings" is
// resources/Settings/CharacterSettings.json, else .txt. Read from the
// current runtime's content folder.
class Resources {
public:
    // Null, with a logged error naming the path, when there is none.
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    // At the next frame's task pass; fails with AssetLoadError naming the path.
    static Task<std::shared_ptr<TextAsset>> LoadTextAsync(std::string path, CancellationToken token = {});

    // Every .json and .txt file directly in the folder, by file name.
    static std::vector<std::shared_ptr<TextAsset>> LoadAllText(std::string_view folder);

    // The file LoadText would read, or empty when there is none.
    static std::string FindFile(std::string_view path);

    static std::string NotFound(std::string_view path);
};

}  // namespace Engine
