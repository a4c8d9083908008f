#pragma once

// amount × multiplier^level, rounded to a whole number with halves to the even neighbour. The power is taken
// in single precision, as research prices grow, so that rewards, requirements and prices scaled by a research
// level always agree.
double ScaleByLevel(double amount, float multiplier, int level);
