#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Object.h"
#include "engine/Signal.h"

class ItemConfig;
class UIIcon;

// The strip of the materials the player holds, one icon each; icons past its list are hidden.
class UIMaterialList : public MonoBase {
public:
    std::vector<engine::Ref<UIIcon>> icons;
    // The materials shown; every material of the content when left empty.
    std::vector<const ItemConfig*> items;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription researchComplete_;
};
