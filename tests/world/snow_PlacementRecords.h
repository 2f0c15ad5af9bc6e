#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include <glm/glm.hpp>

namespace SnowTests {

// One placement matrix a tile, as the snow's baked data stores them: an
// identity rotation at the position, 64 bytes each, appended in order.
inline void AppendPlacementRecords(std::vector<std::uint8_t>& bytes, const std::vector<glm::vec3>& positions) {
    for (const glm::vec3& position : positions) {
        glm::mat4 matrix(1.0f);
        matrix[3] = glm::vec4(position, 1.0f);
        const size_t at = bytes.size();
        bytes.resize(at + 64);
        std::memcpy(bytes.data() + at, &matrix, 64);
    }
}

}  // namespace SnowTests
