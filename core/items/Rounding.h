#pragma once

// Amounts the player sees credited are whole numbers, with halves going to the even neighbour
// (0.5 → 0, 1.5 → 2, 2.5 → 2, −2.5 → −2), so repeated small grants don't drift upwards.
double RoundHalfToEven(double amount);
