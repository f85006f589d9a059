#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/math/Vector2.h"

namespace platform {

enum class PointerEventKind { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

// A set of event kinds, one bit each.
using PointerEventMask = std::uint32_t;

constexpr PointerEventMask MaskOf(PointerEventKind kind) {
    return PointerEventMask{1} << static_cast<unsigned>(kind);
}
constexpr PointerEventMask MaskOf(std::initializer_list<PointerEventKind> kinds) {
    PointerEventMask mask = 0;
    for (const PointerEventKind kind : kinds) {
        mask |= MaskOf(kind);
    }
    return mask;
}
constexpr PointerEventMask kAllPointerEvents = MaskOf(
    {PointerEventKind::Down, PointerEventKind::Up, PointerEventKind::Click, PointerEventKind::Enter,
     PointerEventKind::Exit, PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag});

// What a receiver learns about one pointer event. Positions are screen pixels, origin at the bottom left.
struct PointerEventData {
    PointerEventKind kind = PointerEventKind::Down;
    Vector2 position;       // where the pointer is now
    Vector2 pressPosition;  // where the current press began
    Vector2 delta;          // movement since the previous pointer event
    bool dragging = false;
};

}  // namespace platform
