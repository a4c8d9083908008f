#pragma once

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/ui/PointerHandler.h"

class SaveManager;
namespace engine {
class SceneObject;
}

// Tells the player, under the top bar, that the saved island is there but can't be opened, so this session
// isn't saved; a tap hides it. The save itself is left as it is (the log says why it couldn't be opened).
class SaveProblemNotice : public MonoBase, public engine::PointerHandler {
public:
    engine::Ref<SaveManager> saves;
    engine::Ref<engine::SceneObject> plate;

    void OnPointerClick(const engine::PointerEvent& event) override;

protected:
    void Update() override;

private:
    bool hidden_ = false;
};

// The notice on the interface, below the top bar, for the save manager's save.
void BuildSaveProblemNotice(engine::SceneObject& interfaceRoot, SaveManager& saves);
