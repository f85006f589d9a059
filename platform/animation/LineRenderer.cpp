/*
 * Keeps a resizable list of points behind index checks, and looks up colours by property name with
 * white as the fallback.
 */
#include "platform/animation/LineRenderer.h"

#include <algorithm>

namespace platform {

void LineRenderer::positionCount(int count) {
    // The clamp comes before the cast, since -1 as a size_t would ask for a huge vector. Points
    // below the new count keep their positions.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index >= 0 && index < positionCount()) {
        return positions_[static_cast<std::size_t>(index)];
    }
    return {};
}

Color LineRenderer::GetMaterialColor(std::string_view property) const {
    auto it = materialColors_.find(property);
    return it == materialColors_.end() ? Color::white() : it->second;
}

}  // namespace platform
