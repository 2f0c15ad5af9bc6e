// Writes a scene's snow file: tiles on the jittered grid of the snow
// controller's placement helpers over a square around a centre, each with a
// noise yaw and height scale, as 4x4 matrices in the controller's frame.
//   snow_placement <out.bytes> <centre x> <centre z> <half size> [overlap] [noise scale] [min scale] [max scale]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "world/snow/SnowNoise.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <out.bytes> <centre x> <centre z> <half size> [overlap] [noise scale] "
                             "[min scale] [max scale]\n", argv[0]);
        return 2;
    }
    Tundralis::Gameplay::SnowPlacement placement;
    const float centreX = std::strtof(argv[2], nullptr), centreZ = std::strtof(argv[3], nullptr);
    const float half = std::strtof(argv[4], nullptr);
    if (argc > 5) placement.overlap = std::strtof(argv[5], nullptr);
    if (argc > 6) placement.noiseScale = std::strtof(argv[6], nullptr);
    if (argc > 7) placement.minScale = std::strtof(argv[7], nullptr);
    if (argc > 8) placement.maxScale = std::strtof(argv[8], nullptr);
    const glm::vec3 step = placement.GetGridStepSize();
    if (!(half > 0.0f) || !(step.x > 0.0f) || !(step.z > 0.0f) || !std::isfinite(centreX) || !std::isfinite(centreZ)) {
        std::fprintf(stderr, "bad numbers\n");
        return 2;
    }
    std::vector<glm::mat4> tiles;
    const int cells = static_cast<int>(std::ceil(2.0f * half / step.x));
    for (int j = 0; j < cells; ++j) {
        for (int i = 0; i < cells; ++i) {
            const glm::vec3 cell(centreX - half + (i + 0.5f) * step.x, 0.0f, centreZ - half + (j + 0.5f) * step.z);
            const glm::vec3 point = placement.GetPointOnGrid(cell);
            const float yaw = placement.PositionToNoiseRotation(point, 2);
            const glm::vec3 scale = placement.PositionToNoiseScale(point, 3);
            glm::mat4 matrix = glm::translate(glm::mat4(1.0f), point);
            matrix = glm::rotate(matrix, glm::radians(yaw), glm::vec3(0, 1, 0));
            tiles.push_back(glm::scale(matrix, scale));
        }
    }
    std::ofstream out(argv[1], std::ios::binary);
    const auto count = static_cast<std::int32_t>(tiles.size());
    out.write(reinterpret_cast<const char*>(&count), sizeof count);  // little-endian, as the game reads it
    out.write(reinterpret_cast<const char*>(tiles.data()), static_cast<std::streamsize>(tiles.size() * sizeof(glm::mat4)));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%d tiles\n", count);
    return 0;
}
