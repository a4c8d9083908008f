#pragma once

#include <cstdint>

enum class MiniRewardType : int32_t;
namespace engine {
class SceneObject;
}

// How the island shows its treasures. The interface installs one while it is up: it gives each spot's
// treasure its picture with a tap area of the same size, and sees a treasure off when it goes. Without one
// (tests of the rules, tools without the interface) a treasure is a tap area nobody sees.
class TreasurePresenter {
public:
    virtual ~TreasurePresenter() = default;

    // Puts the picture of its kind and a tap area the size of that picture on a spot's treasure, which is
    // still hidden.
    virtual void Dress(engine::SceneObject& treasure, MiniRewardType type) = 0;
    // The treasure is about to be hidden: picked up by the player, or gone unpicked.
    virtual void SeeOff(const engine::SceneObject& treasure, bool collected) = 0;

    // The installed presenter; nullptr while there is none.
    static TreasurePresenter* Current();
    static void Install(TreasurePresenter& presenter);
    // Takes the presenter away if it is the installed one.
    static void Remove(const TreasurePresenter& presenter);
};
