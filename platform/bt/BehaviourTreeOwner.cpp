#include "platform/bt/BehaviourTreeOwner.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/core/FieldReader.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

namespace Engine {

void BehaviourTreeOwner::ReadFields(FieldReader& fields) {
    const std::string asset = fields.String("asset");
    if (asset.empty()) return;
    if (!LoadAsset(asset)) fields.Fail("asset", "the behaviour tree '" + asset + "' cannot be read (see the log)");
}

bool BehaviourTreeOwner::LoadAsset(const std::string& path) {
    _asset = path;
    Runtime* runtime = Runtime::TryCurrent();
    const std::filesystem::path file = runtime != nullptr ? runtime->ContentRoot() / path : std::filesystem::path(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Behaviour tree '" + path + "': no such document");
        return false;
    }
    // A plain file is read in one go (a pool's enemies read their tree one
    // after another, and a character-by-character read cost more than
    // building it); what else opens (a folder) is read as a stream, as before.
    std::string text;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && std::filesystem::is_regular_file(file, error)) {
        text.resize(static_cast<std::size_t>(size));
        in.read(text.data(), static_cast<std::streamsize>(size));
        text.resize(static_cast<std::size_t>(in.gcount()));
        if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());  // grown since
    } else {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return _tree.Load(text, path, TypeRegistry::Global());
}

void BehaviourTreeOwner::Awake() { _tree.SetOwner(GetGameObject()); }

void BehaviourTreeOwner::Update() {
    if (_tree.State() == BtTreeState::Running) _tree.Tick(Time::DeltaTime());
}

}  // namespace Engine
