#pragma once

namespace platform {

class Collider2D;

// Mixed into a component to hear when a moving body on its own object starts to touch another solid
// collider (see Rigidbody2D). The call names the other collider; there is no contact response.
class CollisionReceiver2D {
public:
    virtual ~CollisionReceiver2D() = default;

    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
};

}  // namespace platform
