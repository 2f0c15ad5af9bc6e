#pragma once

namespace Engine {

// The four bones that bend one vertex of a skinned mesh, by their index in the
// mesh's bind poses, with their weights (meant to sum to 1).
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0.0f, weight1 = 0.0f, weight2 = 0.0f, weight3 = 0.0f;

    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

}  // namespace Engine
