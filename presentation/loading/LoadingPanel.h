#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

class AnalyticsStartupCheck;
class MButton;
class UIAnimSequence;
namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

// The first screen of every start, in the start scene: a progress bar and the game's version while the
// scenes and the island load behind it. On a first start it asks for the player's data-protection consent and
// goes on only once it is given, so nothing is recorded, sent or asked of the ad network before. Then it
// waits for the analytics service's start-up check, loads "Loading", "CoverScene" and "Gameplay", builds
// every window once with the sound muted, loads the island, fades away, unloads its own scene and plays the
// island's intro.
class LoadingPanel : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "Start";
    static constexpr float kFirstStretchSeconds = 2;
    static constexpr float kLastStretchSeconds = 1;
    static constexpr float kConsentDelaySeconds = 1;
    static constexpr float kFadeSeconds = 0.4f;
    // The longest the loading waits for the analytics service's answer (real seconds): a dead network never
    // keeps the player from the island.
    static constexpr double kAnalyticsWaitSeconds = 3;

    // The bar's fill, scaled along x from 0 to 1.
    engine::Ref<engine::SceneObject> slider;
    // Bring the screen in (the loading starts when it has) and take it out at the end.
    engine::Ref<UIAnimSequence> showSequence;
    engine::Ref<UIAnimSequence> hideSequence;
    engine::Ref<engine::Text> txtVersion;
    engine::Ref<engine::SceneObject> gdrpPopup;
    engine::Ref<MButton> btnAccept;
    engine::Ref<MButton> btnDecline;
    engine::Ref<MButton> btnPolicy;
    // The analytics service has answered its start-up check (or the wait for it ran out).
    bool analyticsReady = false;

    float Progress() const;
    // The analytics check under way or answered; nullptr before the consent is given.
    const AnalyticsStartupCheck* AnalyticsCheck() const { return analyticsCheck_.get(); }
    void OnClickGDRPAccepted();
    // Only hides the popup: the loading asks again on the next frame.
    void OnClickGDRPRejected();
    void OnClickTermsOfService();

    // Loads the scene when it is not loaded yet, then hands it to the completion.
    static engine::Routine LoadSceneCoroutine(std::string sceneName,
                                              std::function<void(engine::Scene&)> onLoaded = {});
    // The start scene's builder.
    static void Register();

    LoadingPanel();
    ~LoadingPanel() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadRoutine();
    engine::Routine ConsentCheck();
    engine::Routine WaitForAnalytics();
    void MoveBar(float to, float seconds);

    bool started_ = false;
    std::unique_ptr<AnalyticsStartupCheck> analyticsCheck_;
    std::vector<engine::Subscription> buttons_;
    engine::Subscription shown_;
};
