#pragma once

#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "core/config/ScriptableConfig.h"

// The pitch a sound plays at: a random value between the two ends, both included.
struct PitchRange {
    float x = 1;
    float y = 1;

    void DescribeFields(FieldVisitor& fields);
};

// One of the game's sounds: one or more clips (named by their path in the sound folder without the
// extension), of which every play picks one at random, at a volume and a pitch from a range.
class AudioEntry : public ScriptableConfig {
public:
    std::vector<std::string> clips;
    // 0..1, under the channel's level.
    float volume = 0.5f;
    PitchRange pitch;

    // A random one of the clips; empty when there are none.
    std::string clip() const;
    // A random pitch in the range.
    float RandomPitch() const;

    void DescribeFields(FieldVisitor& fields) override;
    bool Validate(const MasterConfig& content, std::string& error) const override;
};

// The interface's own sounds as authored beside the entries.
class AudioConfig : public ScriptableConfig {
public:
    ConfigRef<AudioEntry> buttonClick;
    ConfigRef<AudioEntry> windowOpen;
    ConfigRef<AudioEntry> windowClose;

    void DescribeFields(FieldVisitor& fields) override;
};
