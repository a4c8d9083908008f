#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "engine/routine/Routine.h"

class MButton;
class UIAnimSequence;
namespace engine {
class Scene;
class SceneObject;
class Text;
}  // namespace engine

// The first screen of every start: a progress bar and the game's version while the gameplay scene and the
// island load behind it. On a first start it asks for the player's data-protection consent and goes on only
// once it is given, so nothing is recorded, sent or asked of the ad network before. Then every window is
// built once, the island is loaded, the screen fades away and the island's intro plays.
class LoadingPanel : public MonoBase {
public:
    static constexpr std::string_view kSceneName = "Start";
    static constexpr float kFirstStretchSeconds = 2;
    static constexpr float kLastStretchSeconds = 1;
    static constexpr float kConsentDelaySeconds = 1;
    static constexpr float kFadeSeconds = 0.4f;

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
    // The analytics service has answered its start-up check.
    bool analyticsReady = false;

    float Progress() const;
    void OnClickGDRPAccepted();
    // Only hides the popup: the loading asks again on the next frame.
    void OnClickGDRPRejected();
    void OnClickTermsOfService();

    // Loads the scene when it is not loaded yet, then hands it to the completion.
    static engine::Routine LoadSceneCoroutine(std::string sceneName,
                                              std::function<void(engine::Scene&)> onLoaded = {});
    // The start scene's builder.
    static void Register();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LoadRoutine();
    engine::Routine ConsentCheck();
    void MoveBar(float to, float seconds);

    bool started_ = false;
    std::vector<engine::Subscription> buttons_;
    engine::Subscription shown_;
};
