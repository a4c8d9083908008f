#pragma once

// The balance simulator: while active, the game clock reads its simulated timestamp instead of the real
// clock.
class Simulator {
public:
    static inline bool active = false;
    static inline int timeStamp = 0;
};
