/*
 * Checks how an agent picks among the tasks on its own object. A test task walks to a place
 * through the object's Movement and writes its start and arrival into a journal, so the order of
 * choices can be read as text. Tests switch tasks on and off by a flag and step the frames in
 * between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/agents/Agent.h"
#include "core/agents/Movement.h"
#include "core/agents/Task.h"
#include "engine/Scene.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using agents::Agent;
using agents::Movement;
using agents::Task;

// Walks to a place and is done; valid while the switch says so.
class GoTo : public Task {
public:
    GoTo(engine::Vec3 place, std::vector<std::string>& journal, std::string name)
        : place_(place), journal_(&journal), name_(std::move(name)) {}
    // Tests flip this between frames; the agent sees it through IsValid.
    bool valid = true;
    bool IsValid() const override { return valid; }

protected:
    void OnStart() override {
        journal_->push_back("start " + name_);
        GetMovement()->Move(place_, [this] {
            journal_->push_back("arrived " + name_);
            // Ends the task from the arrival callback, which frees the agent to choose again.
            Complete();
        });
    }

private:
    engine::Vec3 place_;
    std::vector<std::string>* journal_;
    std::string name_;
};

class AgentTest : public HeadlessEngineTest {
protected:
    // Tasks keep a pointer to this list, so it lives in the fixture and not in a helper.
    std::vector<std::string> journal;
};

TEST_F(AgentTest, TheAgentRunsTheFirstValidTaskAndTheNextOnceItIsDone) {
    auto& walker = engine::SceneManager::CreateObject("walker");
    walker.AddComponent<Movement>();
    // Added first, so it would win if order alone decided; being invalid, it is passed over.
    auto& far = walker.AddComponent<GoTo>(engine::Vec3{5, 0, 0}, journal, "far");
    far.valid = false;
    auto& near = walker.AddComponent<GoTo>(engine::Vec3{1, 0, 0}, journal, "near");
    auto& agent = walker.AddComponent<Agent>();

    Step();
    EXPECT_EQ(journal, std::vector<std::string>{"start near"});
    EXPECT_EQ(agent.currentTask.Get(), &near);
    StepSeconds(3);
    // At least two, because the near task stays valid and may start again after it arrives.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[1], "arrived near");
    EXPECT_NEAR(walker.GetTransform().WorldPosition().x, 1, 0.35f) << "arrived within the glide's reach";

    near.valid = false;
    far.valid = true;
    journal.clear();
    StepSeconds(0.1);
    // A near walk under way when it became invalid still ends; then only the far one runs.
    const auto farStart = std::ranges::find(journal, std::string("start far"));
    ASSERT_NE(farStart, journal.end());
    // Counted from the far start onward, since a near entry before it is allowed.
    EXPECT_EQ(std::count(farStart, journal.end(), std::string("start near")), 0);
    EXPECT_EQ(agent.currentTask.Get(), &far);
}

TEST_F(AgentTest, AnAgentWithoutAValidTaskWarnsOnceAndWaits) {
    auto& idle = engine::SceneManager::CreateObject("idle");
    idle.AddComponent<Movement>();
    // Made invalid before the first frame, so the agent never has a choice.
    idle.AddComponent<GoTo>(engine::Vec3{1, 0, 0}, journal, "nowhere").valid = false;
    idle.AddComponent<Agent>();

    StepSeconds(1);

    EXPECT_TRUE(journal.empty());
    int warnings = 0;
    for (const auto& line : logs.Lines())
        warnings += line.text.find("No valid task in objective idle") != std::string::npos;
    // Many frames pass in that second, so a warning for each would show here.
    EXPECT_EQ(warnings, 1);
}

}  // namespace
