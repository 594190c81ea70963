#pragma once
// Shape checks shared by the mesh tests: welding vertices that sit on the same spot (uv seams,
// poles) and counting how the triangles meet along each edge.

#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace bwtest {

// One id per distinct position (within `tolerance`).
inline std::vector<int> WeldIds(const std::vector<bw::Vec3>& positions, float tolerance = 1e-4f) {
    std::unordered_map<long long, std::vector<int>> cells;
    std::vector<bw::Vec3> points;
    std::vector<int> ids(positions.size());
    const float cell = tolerance * 4;
    auto key = [](long long x, long long y, long long z) {
        return (x * 73856093LL) ^ (y * 19349663LL) ^ (z * 83492791LL);
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const bw::Vec3 p = positions[i];
        const long long cx = std::llround(std::floor(p.x / cell)), cy = std::llround(std::floor(p.y / cell)),
                        cz = std::llround(std::floor(p.z / cell));
        int found = -1;
        for (long long dx = -1; dx <= 1 && found < 0; ++dx)
            for (long long dy = -1; dy <= 1 && found < 0; ++dy)
                for (long long dz = -1; dz <= 1 && found < 0; ++dz) {
                    auto it = cells.find(key(cx + dx, cy + dy, cz + dz));
                    if (it == cells.end()) continue;
                    for (int id : it->second) {
                        if (glm::length(points[static_cast<std::size_t>(id)] - p) <= tolerance) {
                            found = id;
                            break;
                        }
                    }
                }
        if (found < 0) {
            found = static_cast<int>(points.size());
            points.push_back(p);
            cells[key(cx, cy, cz)].push_back(found);
        }
        ids[i] = found;
    }
    return ids;
}

struct EdgeReport {
    int degenerateTriangles = 0;  // two corners on the same welded point
    int boundaryEdges = 0;        // used by one triangle only
    int badEdges = 0;             // used twice the same way, or by more than two triangles
};

inline EdgeReport Edges(const std::vector<bw::Vec3>& positions, const std::vector<std::uint32_t>& indices) {
    const std::vector<int> ids = WeldIds(positions);
    std::map<std::pair<int, int>, int> directed;
    EdgeReport report;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const int a = ids[indices[t]], b = ids[indices[t + 1]], c = ids[indices[t + 2]];
        if (a == b || b == c || a == c) {
            ++report.degenerateTriangles;
            continue;
        }
        ++directed[{a, b}];
        ++directed[{b, c}];
        ++directed[{c, a}];
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        const int reverse = back == directed.end() ? 0 : back->second;
        if (count > 1 || reverse > 1) {
            ++report.badEdges;
        } else if (reverse == 0) {
            ++report.boundaryEdges;
        }
    }
    return report;
}

// Positive for a closed mesh whose triangles face outwards.
inline float SignedVolume(const std::vector<bw::Vec3>& positions, const std::vector<std::uint32_t>& indices) {
    double volume = 0;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const bw::Vec3 a = positions[indices[t]], b = positions[indices[t + 1]],
                       c = positions[indices[t + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0;
    }
    return static_cast<float>(volume);
}

}  // namespace bwtest
