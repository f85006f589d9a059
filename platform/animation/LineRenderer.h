#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

// A line through a few points with start and end colours and the colour properties of its material
// ("_TintColor", …). Nothing is drawn; the state is there for game code and tests.
class LineRenderer : public Component {
public:
    bool enabled = true;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // A negative count is taken as 0; new points start at the origin.
    void positionCount(int count);
    // Out-of-range indexes are ignored (Set) or read as the origin (Get).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;

    void SetMaterialColor(std::string_view property, Color color) {
        materialColors_[std::string(property)] = color;
    }
    // White for a property never set.
    Color GetMaterialColor(std::string_view property) const;

private:
    std::vector<Vector3> positions_ = std::vector<Vector3>(2);
    std::map<std::string, Color, std::less<>> materialColors_;
};

}  // namespace platform
