/*
 * Works out how much of an item a reward is worth and credits it to the loaded player. Claim takes
 * one of three routes: an immediate credit with flying tokens, a popup that receives a copy with a
 * settled amount, or Execute. Credits made here take their target from InventoryToCredit and their
 * value from TryAmount; when either has no answer, the warning is already logged and the grant
 * simply ends.
 */
#include "core/rewards/ItemReward.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/Log.h"
#include "core/MRnd.h"
#include "core/items/Inventory.h"
#include "core/rewards/LevelScaling.h"
#include "core/rewards/PlayerProgress.h"
#include "core/rewards/RewardPresenter.h"

namespace {

// Tokens that fly for a reward claimed with particles.
constexpr int kClaimTokens = 5;

// Falls back to the bare id when the reference doesn't resolve, so a warning can still tell which
// item is meant.
std::string ItemLabel(const ConfigRef<ItemConfig>& item) {
    if (const ItemConfig* config = item.Get()) return "'" + config->name + "'";
    return "item " + std::to_string(item.id);
}

}  // namespace

std::optional<double> ItemReward::Amount() const {
    return TryAmount("its amount is unknown");
}

std::optional<double> ItemReward::TryAmount(std::string_view consequence) const {
    auto unknown = [&](const std::string& reason) {
        Log::Wrn("[Rewards] The reward of " + ItemLabel(item) + " " + reason + "; " +
                 std::string(consequence));
        return std::optional<double>();
    };
    const PlayerProgress& progress = PlayerProgress::Current();
    switch (amountType) {
        case AmountType::Constant:
            return amount;
        case AmountType::Scaled: {
            const std::optional<double> income = progress.EarningPerSecond();
            if (!income) return unknown("scales with the income per second, which is not known yet");
            // With multiplier 10 and minValue 100, an income of 50 per second gives 500, while an
            // income of 3 gives 100 instead of 30.
            return std::max(*income * multiplier, static_cast<double>(minValue));
        }
        case AmountType::Random:
            return MRnd::RandomRange(amountMin, amountMax);
        case AmountType::ScaledByResearchLevel: {
            if (!researchConfig) {
                return unknown("scales with research " + std::to_string(researchConfig.id) +
                               ", which does not exist");
            }
            const std::optional<int> level = progress.ResearchLevel(researchConfig.id);
            if (!level) {
                return unknown("scales with the level of '" + researchConfig->name +
                               "', which is not known yet");
            }
            const double scaled = ScaleByLevel(amount, static_cast<float>(multiplier), *level);
            // The amount is already rounded when the modifiers are applied, so their result may be
            // fractional again.
            const std::optional<double> modified = progress.ApplyResearchPriceModifiers(scaled);
            if (!modified) return unknown("needs the research price modifiers, which are not known yet");
            return modified;
        }
    }
    return unknown("has the unknown amount type " + std::to_string(static_cast<int>(amountType)));
}

Inventory* ItemReward::InventoryToCredit() const {
    if (!item) {
        Log::Wrn("[Rewards] A reward names " + ItemLabel(item) +
                 ", which does not exist; nothing is granted");
        return nullptr;
    }
    Inventory* inventory = PlayerProgress::Current().PlayerInventory();
    if (!inventory)
        Log::Wrn("[Rewards] No player is loaded: the reward of " + ItemLabel(item) + " is not granted");
    return inventory;
}

void ItemReward::Claim() const {
    RewardPresenter* presenter = RewardPresenter::Current();
    // Particles take precedence when both flags are set. A missing presenter costs only the
    // tokens, not the credit.
    if (useParticles) {
        // The tokens are decoration: the credit happens at once, as a visible credit, before any token flies.
        Inventory* inventory = InventoryToCredit();
        if (!inventory) return;
        const std::optional<double> value = TryAmount("nothing is granted");
        if (!value) return;
        inventory->AddVisibleCredit(item.id, *value);
        // The presenter gets the value as computed; rounding happens inside the credit above,
        // where 2.5 adds 2.
        if (presenter) presenter->ShowCredited(*item.Get(), *value, kClaimTokens);
        return;
    }
    if (!useRewardPopup || !presenter) {
        Execute();
        return;
    }
    // The popup shows and grants the amount of the moment of the claim: a random amount is drawn once.
    const std::optional<double> value = TryAmount("nothing is granted");
    if (!value) return;
    // The copy leaves this reward's own amount rule intact for later claims: a Random reward that
    // draws 14 queues a Constant 14. Shared ownership lets the presenter hold it after Claim
    // returns.
    auto fixed = std::make_shared<ItemReward>(*this);
    fixed->amountType = AmountType::Constant;
    fixed->amount = *value;
    // The copy still has useRewardPopup set, so it has to be granted through Execute; Claim would
    // try to queue it again.
    if (!presenter->QueueInPopup(fixed)) fixed->Execute();
}

void ItemReward::Execute() const {
    // Checked before the amount, so a missing item or player gives one warning and no random draw.
    Inventory* inventory = InventoryToCredit();
    if (!inventory) return;
    if (const std::optional<double> value = TryAmount("nothing is granted"))
        inventory->AddItem(item.id, *value);
}

void ItemReward::DescribeFields(FieldVisitor& fields) {
    fields("item", item);
    fields("amountType", amountType);
    fields("useParticles", useParticles);
    fields("useRewardPopup", useRewardPopup);
    fields("amount", amount);
    fields("amountMin", amountMin);
    fields("amountMax", amountMax);
    fields("multiplier", multiplier);
    fields("minValue", minValue);
    fields("researchConfig", researchConfig);
}
