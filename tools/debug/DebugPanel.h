#pragma once

#include <vector>

#include "core/MonoBase.h"
#include "engine/Signal.h"

// The developers' panel of cheats, in development builds only: prestige points, currencies, every building,
// the tutorial done, the data cleared. Each action goes through the game's own operations.
class DebugPanel : public MonoBase {
public:
    // Builds its rows under the panel object it sits on; the panel starts hidden.
    void Build();

    // Shows or hides the panel in a development build; nothing otherwise.
    void Toggle();
    // Adds the soft currency the current prestige asks for, which makes the prestige available.
    void Prestige();
    void AddSoftCurrency();
    void AddHardCurrency();
    // Every building bought and at its last level, free, in the order the content lists them.
    void BuildAll();
    void CompleteTutorial();
    // Nothing is saved any more, the settings are deleted and the game quits; the save file stays, so the
    // next start loads it again.
    void ClearData();

    static constexpr double kSoftCurrencyGift = 1.07e50;
    static constexpr double kHardCurrencyGift = 100;

protected:
    void OnEnable() override;

private:
    std::vector<engine::Subscription> clicks_;
};
