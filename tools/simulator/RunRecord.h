#pragma once

#include <string>
#include <vector>

// One moment of a simulated run, as the timeline and the plot show it.
struct TimelineSample {
    int seconds = 0;
    double softCurrency = 0;
    double incomePerSecond = 0;
    double prestigePoints = 0;
    int prestigeLevel = 1;
    int buildingsBought = 0;
    // Unspent skill points, and research levels bought.
    double skillPoints = 0;
    int researches = 0;
    // The longest stretch without a meaningful action so far.
    int longestWait = 0;
};

// A purchase or prestige worth marking on the plot and in the comparison tables.
struct Milestone {
    enum class Kind { Building, Prestige };
    Kind kind = Kind::Building;
    int seconds = 0;
    // The building's title, or the prestige level reached.
    std::string name;
};

// What a simulated run did: a sample per simulated minute, its milestones and the longest stretch of play
// without a meaningful action (a purchase, an upgrade or a prestige). Times are seconds since the start of
// the run.
class RunRecord {
public:
    void Clear();
    void AddSample(const TimelineSample& sample) { samples_.push_back(sample); }
    void AddMilestone(Milestone::Kind kind, std::string name, int seconds);
    void NoteAction(int seconds);
    // Time the game spent away (a skipped day) is no wait for the player.
    void NoteTimeAway(int seconds) { lastAction_ += seconds; }

    const std::vector<TimelineSample>& Samples() const { return samples_; }
    const std::vector<Milestone>& Milestones() const { return milestones_; }
    int LongestWait() const { return longestWait_; }
    // When the longest wait began.
    int LongestWaitStart() const { return longestWaitStart_; }
    // Island by island (entry 0 is the first), the longest wait that began in the island's first half hour:
    // the stretch where a new island must keep the player busy.
    const std::vector<int>& OpeningWaits() const { return openingWaits_; }

    // How long an island's opening lasts.
    static constexpr int kOpeningSeconds = 30 * 60;

    // The timeline as CSV with a header line.
    std::string TimelineCsv() const;

private:
    std::vector<TimelineSample> samples_;
    std::vector<Milestone> milestones_;
    int lastAction_ = 0;
    int longestWait_ = 0;
    int longestWaitStart_ = 0;
    int islandStart_ = 0;
    std::vector<int> openingWaits_{0};
};
