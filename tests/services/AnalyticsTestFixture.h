#pragma once

#include <string_view>
#include <vector>

#include "core/App.h"
#include "core/Player.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/consent/GDRPConsent.h"
#include "tests/services/JournalRecords.h"
#include "tests/support/HeadlessEngine.h"

// A running engine with a player who has accepted the privacy terms and the game's analytics in place, as the
// application holds them.
class AnalyticsFixture : public HeadlessEngineTest {
protected:
    AnalyticsFixture() {
        GDRPConsent::Set(true);
        App::Player = &player;
        App::Analytics = &analytics;
    }
    ~AnalyticsFixture() override {
        App::Analytics = nullptr;
        App::Player = nullptr;
    }

    static std::vector<nlohmann::json> Records() { return JournalRecords(AnalyticsJournal::DefaultFile()); }

    static std::vector<nlohmann::json> EventsNamed(std::string_view name) {
        std::vector<nlohmann::json> events;
        for (const nlohmann::json& record : Records()) {
            if (record.value("event", "") == name) events.push_back(record);
        }
        return events;
    }

    Player player;
    Analytics analytics;
};
