#pragma once

// The coconut slice's score: every slice scores 10 times the combo, and slices each at most half a second
// after the previous one build the combo (10, 10, 20, 30, … along a quick chain).
class CocoSliceScore {
public:
    static constexpr double kComboWindowSeconds = 0.5;
    static constexpr int kPointsPerSlice = 10;
    // The combo shows from this count on.
    static constexpr int kComboShownFrom = 2;

    struct Slice {
        int gained = 0;
        int combo = 0;

        bool ShowsCombo() const { return combo >= kComboShownFrom; }
    };

    int points = 0;
    int comboCounter = 0;
    // Game time of the last slice; −1 before the first.
    double lastHitTime = -1;

    // Scores a slice at the given game time.
    Slice Hit(double time);
    // The combo has run out by this time.
    bool ComboExpired(double time) const { return time - lastHitTime > kComboWindowSeconds; }
};
