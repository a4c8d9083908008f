/*
 * Builds a caption and a volume slider for each AudioEntry in the configs and applies the slider's
 * moves to the sound. Enabling the component rebuilds the rows from the entries' present volumes.
 * Each slider then updates its caption and calls SetVolume, which changes the entry and whatever
 * is playing one of its clips at that moment.
 */
#include "tools/debug/DebugAudioRows.h"

#include <algorithm>
#include <cstdio>

#include "core/App.h"
#include "core/audio/AudioEntry.h"
#include "core/config/ConfigManager.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager.h"
#include "tools/debug/PanelWidgets.h"

namespace {

// An empty clip name never matches, so a player or loop without a clip is left alone.
bool Plays(const AudioEntry& entry, const std::string& clip) {
    return !clip.empty() && std::find(entry.clips.begin(), entry.clips.end(), clip) != entry.clips.end();
}

}  // namespace

std::string DebugAudioRows::Caption(const AudioEntry& entry, float volume) {
    // Two decimals are kept: an entry named Click at 0.5 reads "Click - 0.50". A longer number
    // would be cut to fit the buffer.
    char value[16];
    std::snprintf(value, sizeof value, "%.2f", static_cast<double>(volume));
    return entry.name + " - " + value;
}

void DebugAudioRows::OnEnable() {
    if (engine::Application::DeveloperToolsEnabled()) Rebuild();
}

void DebugAudioRows::Rebuild() {
    // The subscriptions of the old rows go before the rows do, and also when one of the early
    // returns follows.
    sliders_.clear();
    if (!audioContent) return;
    for (const auto& row : audioContent->Children()) row->Destroy();
    if (!App::Configs) return;
    const std::vector<AudioEntry*> entries = App::Configs->GetAll<AudioEntry>();
    if (auto* rect = audioContent->GetComponent<engine::RectTransform>()) {
        // The height is one row more than the entries: 10 sounds give 11 row heights.
        rect->sizeDelta.y = static_cast<float>(entries.size()) * debug_ui::kRowHeight + debug_ui::kRowHeight;
    }
    int row = 0;
    for (AudioEntry* entry : entries) {
        engine::Text& label = debug_ui::Label(*audioContent, row, 1, Caption(*entry, entry->volume));
        engine::Slider& slider = debug_ui::Slider(*audioContent, row++, 0.6f, 1);
        // Shows the stored volume without setting off a change, so building the rows alters no
        // sound.
        slider.SetValueWithoutNotify(entry->volume);
        sliders_.push_back(
            slider.onValueChanged.Add([this, entry, text = engine::Ref<engine::Text>(&label)](float volume) {
                if (text) text->text = Caption(*entry, volume);
                SetVolume(*entry, volume);
            }));
    }
}

void DebugAudioRows::SetVolume(AudioEntry& entry, float volume) {
    // The entry changes even when there is no AudioManager or nothing is playing.
    entry.volume = volume;
    if (AudioManager* audio = AudioManager::Instance()) {
        for (engine::AudioSource* player : audio->PlayersInUse()) {
            if (player->IsPlaying() && Plays(entry, player->clip)) player->SetVolume(volume);
        }
    }
    engine::AudioDevice& device = engine::Audio::Current();
    // Looping music and ambience are asked of the audio device by group, apart from the manager's
    // players above.
    for (const engine::AudioGroup group : {engine::AudioGroup::Music, engine::AudioGroup::Ambience}) {
        if (Plays(entry, device.LoopClip(group))) device.SetLoopVolume(group, volume);
    }
}
