#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace engine {

// A sound player on a scene object: plays its clip once in its group through the current sound device.
class AudioSource : public Component {
public:
    // Empty: Play starts nothing.
    std::string clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Also changes the sound while it plays.
    void SetVolume(float value);

protected:
    void OnDestroy() override { Stop(); }

private:
    Voice voice_;
};

}  // namespace engine
