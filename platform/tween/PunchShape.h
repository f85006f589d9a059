#pragma once

namespace platform {

// The shape of a punch: a kick towards start + strength that swings back and forth and settles on the
// start. For the eased share u (0..1) the offset from the start is strength × Weight(u), with
//   Weight(u) = (1 − u) · sin(2π · vibrato · u)
// and the backward swings (where the sine is negative) scaled by the elasticity (0: no swing past the
// start, 1: as far back as forward). Weight is 0 at both ends, so a punch always ends where it began.
struct PunchShape {
    int vibrato = 10;        // swings over the whole punch; below 1 counts as 1
    float elasticity = 1.f;  // clamped to 0..1

    float Weight(float u) const;
};

}  // namespace platform
