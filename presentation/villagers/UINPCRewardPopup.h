#pragma once

#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The villager's idea: soft currency to invest, as it is or multiplied for a rewarded video.
class UINPCRewardPopup : public UIWindow {
public:
    static constexpr const char* kPlacement = "npc_idea";
    static constexpr int kTokens = 10;

    engine::Ref<MButton> adButton;
    engine::Ref<MButton> normalButton;
    engine::Ref<MButton> laterButton;
    engine::Ref<engine::Text> txtValue;

    // Pays the idea as it is.
    void Invest();
    // Shows a video and pays the bigger amount once it was watched to the end.
    void InvestAd();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Claim(bool withAd);

    engine::Subscription normal_;
    engine::Subscription ad_;
    engine::Subscription later_;
};

// The popup under the windows node, closed.
UINPCRewardPopup& BuildNPCRewardPopup(engine::SceneObject& windows);
