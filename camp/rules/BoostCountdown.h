#pragma once

#include <string>

// The boost widgets' countdown texts. The experience boost shows minutes and seconds with the minutes
// unwrapped; the bullet boost shows the two largest units in Korean, with the pause until the text can
// next change.
class BoostCountdown {
public:
    struct Band {
        std::string text;
        // Seconds until the next tick.
        float delay = 0.f;
    };

    // "MM:SS" of the seconds left: 65.5 s "01:05", 125 minutes "125:00".
    static std::string Minutes(double left);
    // The bullet boost's text and next tick for the seconds left (0 or more).
    static Band Bullet(double left);
};
