#pragma once

#include <string>

#include "combat/enemies/VisualLayer.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFile.h"

namespace Tundralis::Gameplay {

// A layer as authored, shared by every settings asset that holds looks:
// {"material": "...", "Entries": [{"Mesh": "...", "BoneNames": ["..."],
// "HasOverrideBounds": true, "OverrideBounds": {"center": [..], "extents": [..]}}]};
// an entry's "MeshFile" (a content path) gives the mesh with its vertices instead of a bare name.
// Header-only, so the enemies' settings read it too.
struct VisualLayerFields {
    static VisualLayer Read(const Engine::FieldReader& authored) {
        VisualLayer layer;
        if (authored.Has("material")) {
            try {
                layer.Material = Engine::Material::Load(authored.String("material"));
            } catch (const Engine::ContentError& error) {
                authored.Fail("material", error.what());
            }
        }
        const std::size_t entries = authored.ArraySize("Entries");
        layer.Entries.reserve(entries);
        for (std::size_t e = 0; e < entries; ++e) {
            const Engine::FieldReader entry = authored.Element("Entries", e);
            VisualLayer::MeshEntry& read = layer.Entries.emplace_back();
            if (entry.Has("MeshFile")) {
                try {
                    read.Mesh = Engine::MeshFile::Load(entry.String("MeshFile"));
                } catch (const Engine::ContentError& error) {
                    entry.Fail("MeshFile", error.what());
                }
            } else {
                read.Mesh = Engine::Mesh::Named(entry.String("Mesh"));
            }
            if (entry.Has("BoneNames")) read.BoneNames = entry.Strings("BoneNames");
            read.HasOverrideBounds = entry.Bool("HasOverrideBounds", false);
            if (entry.Has("OverrideBounds")) {
                const Engine::FieldReader box = entry.Child("OverrideBounds");
                read.OverrideBounds.center = box.Vec3("center", glm::vec3(0.0f));
                read.OverrideBounds.extents = box.Vec3("extents", glm::vec3(0.0f));
            }
        }
        return layer;
    }
};

}  // namespace Tundralis::Gameplay
