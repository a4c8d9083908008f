#pragma once

#include <optional>
#include <vector>

#include "economy/offline/OfflineStoragePanelState.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "presentation/windows/UIWindow.h"

class MButton;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

// The offline storage panel: what the storage keeps at its stage and at the next, the instalments paid
// toward the next stage on a bar, the daily instalment button and the treasures the storage has gathered.
class UIOfflineStoragePanel : public UIWindow {
public:
    static constexpr float kBarSeconds = 0.5f;

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCurrentStage;
    engine::Ref<engine::Text> txtNextStage;
    engine::Ref<engine::Text> txtProgress;
    // Scaled along x to the progress.
    engine::Ref<engine::SceneObject> barFill;
    engine::Ref<MButton> btnPay;
    engine::Ref<MButton> btnClose;
    // The i-th stands in the storage from level i on.
    std::vector<engine::Ref<engine::SceneObject>> treasures;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ShowState();
    void MoveBar(float deltaTime);

    std::optional<OfflineStoragePanelState> state_;
    float barShown_ = 0;
    engine::Subscription pay_;
    engine::Subscription close_;
};

// The panel under the windows node, closed.
UIOfflineStoragePanel& BuildOfflineStoragePanel(engine::SceneObject& windows);
