// A scene's snow file: any bytes build snow or log a refusal, never more
// tiles than the file's count, the game's in-place read and the authoring
// preview's copy build the same tiles, and flattening and regrowth over them
// stay within their bytes.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/support/FuzzContent.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/assets/DataAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Mesh.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

using Tundralis::Gameplay::DestructibleManyMeshController;

namespace {

// Sets up one snow component. The object is inactive until the manual-init flag, the file and the
// mesh are all in place, so activation sees a complete component and the caller then picks
// InitializeExternal or InitializePreview.
DestructibleManyMeshController* Snow(const std::shared_ptr<const Engine::DataAsset>& file) {
    auto* object = Engine::GameObject::Create("Snow");
    object->SetActive(false);
    auto* snow = object->AddComponent<DestructibleManyMeshController>();
    snow->SetManualInit(true);
    snow->SetDataFile(file);
    snow->SetMesh(std::make_shared<const Engine::Mesh>("Tile", Engine::Bounds(glm::vec3(0.0f), glm::vec3(1.0f))));
    object->SetActive(true);
    return snow;
}

}  // namespace

FUZZ_TARGET(data, size) {
    Engine::Runtime runtime(Fuzz::ContentRoot());
    const auto file = std::make_shared<const Engine::DataAsset>("snow", std::vector<std::uint8_t>(data, data + size));
    DestructibleManyMeshController* played = Snow(file);
    played->InitializeExternal();
    DestructibleManyMeshController* previewed = Snow(file);
    previewed->InitializePreview();

    // The limit comes from the file's first four bytes, copied because the input may be unaligned.
    // On a little-endian machine 05 00 00 00 allows at most 5 tiles; FF FF FF FF reads as -1 and,
    // like a file under four bytes, allows none.
    std::int32_t count = 0;
    if (size >= 4) std::memcpy(&count, data, sizeof count);
    Fuzz::Check(played->TileCount() <= (count > 0 ? count : 0), "more tiles than the file counts");
    Fuzz::Check(played->TileCount() == previewed->TileCount(), "the preview builds other tiles than play");
    Fuzz::Check(played->Batches().size() == previewed->Batches().size(), "the preview builds other batches");

    auto* destroyer = Engine::GameObject::Create("Destroyer")->AddComponent<Tundralis::Gameplay::MeshDestroyer>();
    destroyer->sqrRadius = 4.0f;
    played->RegisterDestroyer(destroyer);
    played->SetRegrow(true, 0.1f);
    // The destroyer is registered and regrowth is on by now, so these steps run both over the same
    // tiles.
    for (int frame = 0; frame < 3; ++frame) played->Step(0.2f);
    Fuzz::Check(played->FlattenedTileCount() <= played->TileCount(), "more flattened tiles than tiles");
    // Called before DestroyData so that it runs over the tiles the steps left.
    played->SampleGroundColors();
    played->DestroyData();
    previewed->DestroyData();
    Fuzz::Check(previewed->Instances.empty(), "the preview keeps its copy after DestroyData");
    return 0;
}
