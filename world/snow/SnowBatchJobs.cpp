#include "world/snow/SnowBatchJobs.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tundralis::Gameplay {

namespace {

constexpr std::size_t SnowBatchJobsRecordSize = 64;

float SnowBatchJobsFloatAt(std::span<const std::uint8_t> instances, std::size_t tile, std::size_t index) {
    float value;
    std::memcpy(&value, instances.data() + tile * SnowBatchJobsRecordSize + index * sizeof(float), sizeof value);
    return value;
}

int SnowBatchJobsCell(float offset, float inverseSize, int count) {
    const float cell = std::floor(offset * inverseSize);
    if (!(cell > 0.0f)) return 0;  // below the grid, or not a number
    return cell >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(cell);
}

}  // namespace

void ClassifyInstancesJob::operator()() const {
    const std::size_t tiles = std::min(Instances.size() / SnowBatchJobsRecordSize, BatchIndexes.size());
    for (std::size_t i = 0; i < tiles; ++i) {
        const int column = SnowBatchJobsCell(SnowBatchJobsFloatAt(Instances, i, 12) - MinX, InvBatchSizeX,
                                             HorizontalBatchCount);
        const int row = SnowBatchJobsCell(SnowBatchJobsFloatAt(Instances, i, 14) - MinZ, InvBatchSizeZ,
                                          VerticalBatchCount);
        const int batch = column + row * HorizontalBatchCount;
        BatchIndexes[i] = batch;
        if (static_cast<std::size_t>(batch) < BatchCounts.size()) ++BatchCounts[static_cast<std::size_t>(batch)];
    }
}

void FillBatchElementsJob::operator()() const {
    const std::size_t tiles = std::min(Instances.size() / SnowBatchJobsRecordSize, BatchIndexes.size());
    for (std::size_t i = 0; i < tiles; ++i) {
        const std::size_t batch = static_cast<std::size_t>(BatchIndexes[i]);
        if (batch >= BatchWriteIndexes.size()) continue;
        const std::size_t place = static_cast<std::size_t>(BatchWriteIndexes[batch]++);
        if (place >= GroupedWorldMatrices.size()) continue;
        glm::mat4 local;
        std::memcpy(&local, Instances.data() + i * SnowBatchJobsRecordSize, SnowBatchJobsRecordSize);
        GroupedWorldMatrices[place] = LocalToWorld * local;
    }
}

std::size_t DestroyElementsMultiJob::operator()(std::size_t begin, std::size_t end) const {
    end = std::min({end, Elements.size(), States.size()});
    std::size_t changed = 0;
    for (std::size_t tile = begin; tile < end; ++tile) {
        const glm::vec3 p(Elements[tile][3]);
        std::uint32_t& state = States[tile];
        std::uint32_t value = state & 0xFFu;
        for (const glm::vec4& sphere : Destroyers) {
            const glm::vec3 d = p - glm::vec3(sphere);
            const float d2 = glm::dot(d, d);
            const float r = sphere.w;
            if (!(d2 <= r)) continue;
            float t = (d2 - 0.1f * r) / (r - 0.1f * r);
            if (!(t <= 1.0f)) t = 1.0f;  // above 1, or not a number
            const std::uint32_t candidate = t < 0.0f ? 255u : static_cast<std::uint32_t>((1.0f - t) * 255.0f);
            value = std::max(value, candidate);
        }
        if (value != (state & 0xFFu)) {
            state = (state & ~0xFFu) | value;
            ++changed;
        }
    }
    return changed;
}

std::size_t RegrowElementsJob::operator()(std::size_t begin, std::size_t end) const {
    end = std::min(end, states.size());
    std::size_t changed = 0;
    for (std::size_t tile = begin; tile < end; ++tile) {
        // Byte 0 alone: a baked colour in the high bytes never stops regrowth.
        if ((states[tile] & 0xFFu) == 0) continue;
        states[tile] -= 1u;
        ++changed;
    }
    return changed;
}

}  // namespace Tundralis::Gameplay
