#pragma once

namespace platform {

class Collider2D;

// Mixed into a component (usually a Behaviour) to hear about trigger overlaps of the colliders on its
// own object. Each call names the other collider of the pair. Physics2D calls these in its step at the
// start of the frame: enter once when a pair starts to overlap, stay in each later step while it goes on,
// exit in the first step after it ended (also after one side was disabled or its object switched off;
// not when one side has been destroyed). The receiver's own enabled flag does not matter.
class TriggerReceiver2D {
public:
    virtual ~TriggerReceiver2D() = default;

    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace platform
