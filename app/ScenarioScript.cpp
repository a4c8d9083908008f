/*
 * Turns scenario text into a list of steps, or into the first error found in it. LoadScenario
 * reads a whole file and hands its text to ParseScenario, which cuts each line into words and
 * gives every line that has some to a new LineReader. The reader looks up the first word, and the
 * method found there checks the rest and fills the step through the small helpers and the lookup
 * tables. A failing check leaves a message and returns false; ParseScenario then puts the source
 * and line number in front and returns no steps at all, so a script is taken whole or not at all.
 */
#include "app/ScenarioScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

#include "core/WindowID.h"
#include "engine/NumberText.h"

namespace {

using Words = std::vector<std::string>;

// Every window a scenario can open, as WindowID names it.
constexpr std::pair<std::string_view, WindowID> kWindows[] = {
    {"Upgrades", WindowID::Upgrades},
    {"BonusessList", WindowID::BonusessList},
    {"ShopPanel", WindowID::ShopPanel},
    {"Expeditions", WindowID::Expeditions},
    {"Quests", WindowID::Quests},
    {"SoftCurrencyTopWidget", WindowID::SoftCurrencyTopWidget},
    {"MiniGameMonsterFightPopup", WindowID::MiniGameMonsterFightPopup},
    {"HardCurrencyTopWidget", WindowID::HardCurrencyTopWidget},
    {"AdBonusReward", WindowID::AdBonusReward},
    {"RewardPopup", WindowID::RewardPopup},
    {"AchievementsPopup", WindowID::AchievementsPopup},
    {"Prestige", WindowID::Prestige},
    {"MiniGameButtonMonsterFight", WindowID::MiniGameButtonMonsterFight},
    {"PrestigeTracker", WindowID::PrestigeTracker},
    {"MenuUpgrades", WindowID::MenuUpgrades},
    {"MenuQuests", WindowID::MenuQuests},
    {"MenuShop", WindowID::MenuShop},
    {"BuildingClaim", WindowID::BuildingClaim},
    {"BuildingUpgrade", WindowID::BuildingUpgrade},
    {"BuildingBuy", WindowID::BuildingBuy},
    {"DoubleProfits", WindowID::DoubleProfits},
    {"SkillPopup", WindowID::SkillPopup},
    {"SkillsPanel", WindowID::SkillsPanel},
    {"MenuSkills", WindowID::MenuSkills},
    {"Leaderboards", WindowID::Leaderboards},
    {"OfflineIncomePopup", WindowID::OfflineIncomePopup},
    {"NoCurrency", WindowID::NoCurrency},
    {"MenuAchievements", WindowID::MenuAchievements},
    {"Settings", WindowID::Settings},
    {"ComingSoon", WindowID::ComingSoon},
    {"OfflineIncomeStorage", WindowID::OfflineIncomeStorage},
    {"NPCRewardPopup", WindowID::NPCRewardPopup},
    {"MenuCommunity", WindowID::MenuCommunity},
    {"CommunityPopup", WindowID::CommunityPopup},
    {"MiniGameCocoSlicePopup", WindowID::MiniGameCocoSlicePopup},
    {"MiniGameButtonCocoSlice", WindowID::MiniGameButtonCocoSlice},
    {"MiniGameFishingPopup", WindowID::MiniGameFishingPopup},
    {"MiniGameButtonFishing", WindowID::MiniGameButtonFishing},
    {"FishCollection", WindowID::FishCollection},
    {"ShipListPopup", WindowID::ShipListPopup},
    {"MenuExpeditions", WindowID::MenuExpeditions},
    {"ResearchPanel", WindowID::ResearchPanel},
    {"MenuResearchPanel", WindowID::MenuResearchPanel},
    {"Statistics", WindowID::Statistics},
};

// The keys stay in lower case: Dev lowers the script's words before the lookup, and an entry with
// a capital would never match.
constexpr std::pair<std::string_view, DevAction> kDevActions[] = {
    {"prestige", DevAction::Prestige},
    {"add soft currency", DevAction::AddSoftCurrency},
    {"add hard currency", DevAction::AddHardCurrency},
    {"build all", DevAction::BuildAll},
    {"complete tutorial", DevAction::CompleteTutorial},
    {"play monster fight", DevAction::PlayMonsterFight},
    {"play coconut slice", DevAction::PlayCocoSlice},
    {"play fishing", DevAction::PlayFishing},
};

// Only targets that are followed by a name stand here. Plain points and 'pointer' are picked out
// by Tap and Swipe before they come to NamedTarget.
constexpr std::pair<std::string_view, ScenarioTarget::Kind> kTargets[] = {
    {"building", ScenarioTarget::Kind::Building}, {"buy", ScenarioTarget::Kind::BuyButton},
    {"claim", ScenarioTarget::Kind::ClaimBubble}, {"upgrade", ScenarioTarget::Kind::UpgradePanel},
    {"ui", ScenarioTarget::Kind::Interface},
};

// Seconds in one of each unit; 'm' is minutes, so "90m" comes to 90 × 60 = 5400.
constexpr std::pair<char, double> kDurationUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};

// Without a '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts there
// too: "tap ui Row#2" leaves "tap", "ui", "Row". Splitting at whitespace also drops the carriage
// return of a file with Windows line ends.
Words SplitWords(std::string_view line) {
    std::istringstream stream{std::string(line.substr(0, line.find('#')))};
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// Puts one space between words however many the script had, so a name with two spaces in a row
// can't be written in a scenario. An empty range gives an empty text.
std::string Joined(Words::const_iterator first, Words::const_iterator last) {
    std::string text;
    for (auto word = first; word != last; ++word) text += (text.empty() ? "" : " ") + *word;
    return text;
}

// The lambda takes an unsigned char because tolower is undefined for the negative values a plain
// char can hold, such as the bytes of a UTF-8 letter.
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Compares exactly, case included, and returns a pointer into the table itself, or null when no
// entry has the key. The result is good only as long as the table lives.
template <class Entry, std::size_t N>
const Entry* FindEntry(const Entry (&table)[N], std::string_view key) {
    const auto found = std::find_if(std::begin(table), std::end(table),
                                    [&](const Entry& entry) { return entry.first == key; });
    return found != std::end(table) ? found : nullptr;
}

// Reads the words of one line into a step; when they don't make one, keeps what is wrong with them.
class LineReader {
public:
    // Takes the words of one line, at least one of them: Read looks at words_[0] unchecked, which
    // ParseScenario ensures by skipping lines without words.
    explicit LineReader(Words words) : words_(std::move(words)) {}

    bool Read() {
        using Reader = bool (LineReader::*)();
        // A new step needs its entry here, its method below, and its name in the message that
        // follows, which is written out by hand.
        constexpr std::pair<std::string_view, Reader> kSteps[] = {
            {"wait", &LineReader::Wait},   {"tap", &LineReader::Tap},   {"swipe", &LineReader::Swipe},
            {"pinch", &LineReader::Pinch}, {"back", &LineReader::Back}, {"open", &LineReader::Open},
            {"give", &LineReader::Give},   {"away", &LineReader::Away}, {"dev", &LineReader::Dev},
            {"shot", &LineReader::Shot},
        };
        const auto* reader = FindEntry(kSteps, words_[0]);
        if (!reader)
            return Fail("unknown step '" + words_[0] +
                        "' (steps: wait, tap, swipe, pinch, back, open, give, away, dev, shot)");
        return (this->*reader->second)();
    }

    // Handed out for changing, so that ParseScenario can set the line number and move the step
    // out. It is complete only after Read returned true; a failed read may have filled part of it.
    ScenarioStep& Step() { return step_; }
    const std::string& Error() const { return error_; }

private:
    // The result is false every time, which lets a check end with "return Fail(...)" and pass the
    // failure up to Read.
    bool Fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    bool Usage(const std::string& usage) { return Fail("'" + words_[0] + "' takes " + usage); }

    // Writes frames only when the word passes, so a step with no frames, or with a negative count,
    // never comes out of a successful read.
    bool Frames(const std::string& word, int& frames) {
        const std::optional<int> value = engine::ParseNumber<int>(word);
        if (!value || *value < 1)
            return Fail("'" + word + "' is not a number of frames (a whole number from 1)");
        frames = *value;
        return true;
    }

    // Both words are checked before point is written, so a failure leaves it as it was. Infinity
    // and NaN are refused, but there is no range check: positions outside the reference screen
    // pass.
    bool Point(const std::string& x, const std::string& y, engine::Vec2& point) {
        for (const std::string& word : {x, y}) {
            const std::optional<float> value = engine::ParseNumber<float>(word);
            if (!value || !std::isfinite(*value))
                return Fail("'" + word + "' is not a screen position (reference units of 1080 × 1920)");
        }
        point = {*engine::ParseNumber<float>(x), *engine::ParseNumber<float>(y)};
        return true;
    }

    // Leaves the message to its callers, Give and Away, which word it differently. The finite
    // check is needed for NaN, as "NaN <= 0" is false and would let it through.
    bool Positive(std::string_view word, double& amount) {
        const std::optional<double> value = engine::ParseNumber<double>(word);
        if (!value || !std::isfinite(*value) || *value <= 0) return false;
        amount = *value;
        return true;
    }

    // The words after the step's name name a target: its kind, then its name up to the words the step keeps
    // for itself at the end.
    bool NamedTarget(std::size_t wordsAfterName, const std::string& usage) {
        // The least a line can hold is the step, the kind, one word of name and the words kept at
        // the end. Checking the size first also makes reading words_[1] valid.
        const auto* kind = words_.size() >= 3 + wordsAfterName ? FindEntry(kTargets, words_[1]) : nullptr;
        if (!kind) return Usage(usage);
        step_.target.kind = kind->second;
        // A title may have several words: in "swipe building Old Pier 20" one word is kept back,
        // so the name is "Old Pier" and 20 is left for the frames.
        step_.target.name = Joined(words_.begin() + 2, words_.end() - static_cast<long>(wordsAfterName));
        return true;
    }

    bool Wait() {
        if (words_.size() != 2) return Usage("a number of frames or 'intro'");
        if (words_[1] == "intro") {
            step_.kind = ScenarioStep::Kind::WaitForIntro;
            return true;
        }
        step_.kind = ScenarioStep::Kind::Wait;
        return Frames(words_[1], step_.frames);
    }

    bool Tap() {
        const std::string usage =
            "x y, or building|buy|claim|upgrade <number or title>, or ui <object name>, or pointer";
        step_.kind = ScenarioStep::Kind::Tap;
        if (words_.size() == 2 && words_[1] == "pointer") {
            step_.target.kind = ScenarioTarget::Kind::TutorialPointer;
            return true;
        }
        // Three words can be "tap 540 960" or "tap building 3"; whether the second is a number
        // decides. For a point, target.kind keeps its default, Point.
        if (words_.size() == 3 && engine::ParseNumber<float>(words_[1]))
            return Point(words_[1], words_[2], step_.target.point);
        return NamedTarget(0, usage);
    }

    bool Swipe() {
        const std::string usage =
            "x0 y0 x1 y1 frames, or building <number or title> frames, or pointer frames";
        step_.kind = ScenarioStep::Kind::Swipe;
        // The checks run from left to right and stop at the first failure, so the message is about
        // the first bad word.
        if (words_.size() == 6 && engine::ParseNumber<float>(words_[1])) {
            return Point(words_[1], words_[2], step_.target.point) &&
                   Point(words_[3], words_[4], step_.swipeEnd) && Frames(words_[5], step_.frames);
        }
        if (words_.size() == 3 && words_[1] == "pointer") {
            step_.target.kind = ScenarioTarget::Kind::TutorialPointer;
            return Frames(words_[2], step_.frames);
        }
        // NamedTarget would also accept buy, claim, upgrade and ui; this line keeps a swipe to
        // buildings.
        if (words_.size() < 2 || words_[1] != "building") return Usage(usage);
        return NamedTarget(1, usage) && Frames(words_.back(), step_.frames);
    }

    bool Pinch() {
        if (words_.size() != 6) return Usage("x y spread-from spread-to frames");
        step_.kind = ScenarioStep::Kind::Pinch;
        // The two spreads are read as the x and y of one point to share its number checks. "pinch
        // 540 960 200 600 30" gives x = 200, the first spread, and y = 600, the last.
        engine::Vec2 spreads;
        if (!Point(words_[1], words_[2], step_.target.point) || !Point(words_[3], words_[4], spreads) ||
            !Frames(words_[5], step_.frames))
            return false;
        if (spreads.x <= 0 || spreads.y <= 0)
            return Fail("a pinch's fingers stand apart: its spreads are above 0");
        step_.spreadFrom = spreads.x;
        step_.spreadTo = spreads.y;
        return true;
    }

    bool Back() {
        if (words_.size() != 1) return Usage("nothing: it presses the back key once");
        step_.kind = ScenarioStep::Kind::Back;
        return true;
    }

    bool Open() {
        if (words_.size() != 2)
            return Usage("a window's name, as WindowID spells it (Prestige, OfflineIncomePopup, …)");
        const auto* window = FindEntry(kWindows, words_[1]);
        if (!window) return Fail("there is no window '" + words_[1] + "'");
        step_.kind = ScenarioStep::Kind::Open;
        step_.window = window->second;
        step_.name = words_[1];
        return true;
    }

    bool Give() {
        if (words_.size() != 3) return Usage("coins, gems, ships or fish, then an amount");
        // The name is kept as text in the step, so it has to be checked here against the four
        // known words.
        if (words_[1] != "coins" && words_[1] != "gems" && words_[1] != "ships" && words_[1] != "fish")
            return Fail("'give' gives coins, gems, ships or fish, not '" + words_[1] + "'");
        step_.kind = ScenarioStep::Kind::Give;
        step_.name = words_[1];
        if (!Positive(words_[2], step_.amount)) return Fail("'" + words_[2] + "' is not an amount above 0");
        return true;
    }

    bool Away() {
        if (words_.size() != 2) return Usage("how long the game is away (600, 90m, 2h, 1d)");
        step_.kind = ScenarioStep::Kind::Away;
        // A view into words_[1]: taking the unit off shortens the view while the word stays whole
        // for the error message.
        std::string_view number = words_[1];
        double unit = 1;
        for (const auto& [suffix, seconds] : kDurationUnits) {
            // "2h" becomes 2 with a unit of 3600, so 7200 seconds; "600" matches no suffix and
            // counts as seconds. The size check leaves a lone "h" as it is, to be refused as a
            // number.
            if (number.size() > 1 && number.back() == suffix) {
                unit = seconds;
                number.remove_suffix(1);
                // One unit at most is taken off. Without the break "5ms" would lose the 's', then
                // the 'm', and pass as five minutes.
                break;
            }
        }
        if (!Positive(number, step_.amount))
            return Fail("'" + words_[1] + "' is not a time away (seconds above 0, or with s, m, h or d)");
        step_.amount *= unit;
        return true;
    }

    bool Dev() {
        // Action names have several words, so all that follows 'dev' is joined. A bare 'dev' gives
        // an empty action, which matches nothing and gets the list of known ones.
        const std::string action = Lowered(Joined(words_.begin() + 1, words_.end()));
        const auto* found = FindEntry(kDevActions, action);
        if (!found) {
            std::string known;
            for (const auto& entry : kDevActions)
                known += (known.empty() ? "" : ", ") + std::string(entry.first);
            return Fail("the developer panel has no action '" + action + "' (it has " + known + ")");
        }
        step_.kind = ScenarioStep::Kind::Dev;
        step_.devAction = found->second;
        return true;
    }

    bool Shot() {
        const std::string usage = "a picture name (letters, digits, '_' and '-')";
        if (words_.size() != 2) return Usage(usage);
        // Limiting the characters keeps dots and path separators out of the picture's name. The
        // unsigned char is for isalnum, which is undefined for negative values.
        const bool plain = std::all_of(words_[1].begin(), words_[1].end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_' || c == '-';
        });
        if (!plain) return Fail("'" + words_[1] + "' is not " + usage);
        step_.kind = ScenarioStep::Kind::Shot;
        step_.name = words_[1];
        return true;
    }

    Words words_;
    ScenarioStep step_;
    std::string error_;
};

}  // namespace

ScenarioScript ParseScenario(std::string_view text, std::string_view source) {
    ScenarioScript script;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so the number in a message is the one an editor
        // shows.
        ++number;
        const Words words = SplitWords(line);
        if (words.empty()) continue;
        // Handled here because it sets a flag of the whole script and makes no step. 'start' with
        // any other word goes on to the reader and fails as an unknown step.
        if (words.size() == 2 && words[0] == "start" && words[1] == "loading") {
            if (!script.steps.empty())
                return {{},
                        std::string(source) + ":" + std::to_string(number) +
                            ": 'start loading' comes before every other step"};
            script.startsAtLoadingScreen = true;
            continue;
        }
        LineReader reader(words);
        if (!reader.Read())
            return {{}, std::string(source) + ":" + std::to_string(number) + ": " + reader.Error()};
        reader.Step().line = number;
        script.steps.push_back(std::move(reader.Step()));
    }
    // A text of blank lines, comments or just 'start loading' ends here, so an empty error means
    // at least one step.
    if (script.steps.empty()) script.error = std::string(source) + ": the scenario has no steps";
    return script;
}

ScenarioScript LoadScenario(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) return {{}, "can't read the scenario " + file.string()};
    std::ostringstream text;
    // An empty file sets the fail bit of text, which does no harm: str() is then empty and
    // ParseScenario reports that there are no steps.
    text << stream.rdbuf();
    return ParseScenario(text.str(), file.string());
}
