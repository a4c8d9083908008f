#pragma once

// The random source of effects that only show something (where a token starts, how far a coin bounces).
// It is not the game's MRnd: whether an effect is shown never changes what the rules draw.
namespace effect_random {

// A uniform double in [0, 1).
double Uniform01();
// A uniform double in [minimum, maximum).
double Range(double minimum, double maximum);
// A uniform int in minimum … maximum, both included.
int Range(int minimum, int maximum);

}  // namespace effect_random
