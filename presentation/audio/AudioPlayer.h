#pragma once

#include "core/MonoBase.h"
#include "core/config/ConfigRef.h"

class AudioEntry;

// Plays its entry as a sound effect each time its object becomes active.
class AudioPlayer : public MonoBase {
public:
    ConfigRef<AudioEntry> audioEntry;

protected:
    void OnEnable() override;
};
