#pragma once

#include <memory>
#include <utility>

#include "platform/assets/TextureAsset.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A picture shown from a texture rather than a sprite of the catalogue: one downloaded at run time, for
// example. Holds the texture it shows (none: it shows nothing). Takes touches by default.
class RawImage : public Graphic {
public:
    RawImage() : Graphic(true) {}

    const std::shared_ptr<const TextureAsset>& texture() const { return texture_; }
    void texture(std::shared_ptr<const TextureAsset> value) { texture_ = std::move(value); }

private:
    std::shared_ptr<const TextureAsset> texture_;
};

}  // namespace platform
