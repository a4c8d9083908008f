#pragma once

#include <string>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class AudioEntry;
namespace engine {
class SceneObject;
}

// The developer panel's sound rows: one per authored sound, with a slider on its volume that also changes the
// sound wherever it was playing when the rows were built. Built anew each time the panel opens.
class DebugAudioRows : public MonoBase {
public:
    // The rows' parent, the content of a scroll view.
    engine::Ref<engine::SceneObject> audioContent;

    static std::string Caption(const AudioEntry& entry, float volume);
    // Sets the volume of the entry and of its sounds that were playing when the rows were built.
    void SetVolume(AudioEntry& entry, float volume);

protected:
    void OnEnable() override;

private:
    void Rebuild();

    std::vector<engine::Subscription> sliders_;
};
