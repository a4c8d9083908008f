#pragma once

#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"
#include "economy/generators/GeneratorConfig.h"

// A point on an island's ground, in world units from the island's centre.
struct IslandPoint {
    float x = 0;
    float y = 0;

    void DescribeFields(FieldVisitor& fields);
};

// Where one building of the island stands.
struct IslandBuildingPlace {
    ConfigRef<GeneratorConfig> generator;
    IslandPoint position;

    void DescribeFields(FieldVisitor& fields);
};

// A picture standing on the island for its looks alone: a palm, a rock, a flower bush.
struct IslandDecoration {
    // The art's name under art/.
    std::string art;
    IslandPoint position;
    // Width and height in world units.
    float size = 1;

    void DescribeFields(FieldVisitor& fields);
};

// The layout of one island scene: where its buildings, villager spots, path points and decorations stand.
class IslandLayoutConfig : public ScriptableConfig {
public:
    // The prestige level whose island this is, from 1.
    int level = 0;
    std::vector<IslandBuildingPlace> buildings;
    // Where villagers stop to idle or chat.
    std::vector<IslandPoint> spots;
    // The places villagers walk between.
    std::vector<IslandPoint> pathPoints;
    // The half-width and half-height of the ground villagers may walk on, an oval around the island's
    // centre: the grass and the dry sand, not the surf.
    IslandPoint walkRadii{3.9f, 4.9f};
    std::vector<IslandDecoration> decorations;

    void DescribeFields(FieldVisitor& fields) override;
};
