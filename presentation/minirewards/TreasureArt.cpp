#include "presentation/minirewards/TreasureArt.h"

#include "activities/minirewards/MiniRewardType.h"

TreasureArt ArtOf(MiniRewardType type) {
    // A little larger than a bush, so that it reads at a glance on a phone.
    if (type == MiniRewardType::Animal) return {"minirewards/crab", {0.95f, 0.76f}};
    return {"minirewards/chest", {1.0f, 0.88f}};
}
