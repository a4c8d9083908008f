#pragma once

#include <string>
#include <vector>

#include "core/config/ConfigRef.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/TutorialStep.h"

class ExpeditionConfig;
class GeneratorConfig;
class ResearchConfig;
namespace engine {
class SceneObject;
}

// An authored shift of the pointer: world units on the island, canvas units on the interface.
struct PointerOffset {
    float x = 0;
    float y = 0;

    engine::Vec2 Get() const { return {x, y}; }
    void DescribeFields(FieldVisitor& fields);
};

// Points at a building that is not bought yet: its buy button.
class BuildStep : public TutorialStep {
public:
    ConfigRef<GeneratorConfig> generator;
    // Added to the building's world position before it is projected on the screen.
    PointerOffset offset;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Tick(float deltaTime) override;
};

// No pointer: the task bar alone guides the player.
class CollectStep : public TutorialStep {};

// Points at a bought building to swipe over, once the player has collected nothing for a while.
class SwipeCollectStep : public TutorialStep {
public:
    ConfigRef<GeneratorConfig> generator;
    PointerOffset offset;
    // Seconds without a collection before the pointer shows.
    float targetTimer = 3;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Begin() override;
    void Tick(float deltaTime) override;

private:
    void Set();

    float timer_ = 0;
};

// Points at the upgrade mode's menu button, then at the building's upgrade panel, while the upgrade can be
// paid.
class UpgradeGeneratorStep : public TutorialStep {
public:
    ConfigRef<GeneratorConfig> generator;
    // Added on the screen to the menu button and to the upgrade panel.
    PointerOffset btnOffset;
    PointerOffset uiUpgradeOffset;
    float targetTimer = 1;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Begin() override;
    void Tick(float deltaTime) override;

private:
    void Set();

    float timer_ = 0;
};

// Leads through one expedition: the ships' menu button, the expedition's start, skip and claim buttons, and
// the way out of the panel once it is claimed.
class CompleteExpeditionStep : public TutorialStep {
public:
    ConfigRef<ExpeditionConfig> expeditionConfig;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Begin() override;
    void Tick(float deltaTime) override;

private:
    void Set();

    engine::Ref<engine::SceneObject> target_;
};

// Points at the research menu button, then at the research's buy button, then out of the panel.
class BuyResearchStep : public TutorialStep {
public:
    ConfigRef<ResearchConfig> researchConfig;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Begin() override;
    void Tick(float deltaTime) override;

private:
    void Set();

    engine::Ref<engine::SceneObject> target_;
};

// Points at the control that opens one window, while that window and the listed ones are closed; the task
// bar shows exactly while the pointer does.
class ShowWindowStep : public TutorialStep {
public:
    WindowID windowID{};
    // Added on the screen.
    PointerOffset offset;
    // The target is an object of the island rather than of the interface.
    bool isInWorldPos = false;
    // The name of the object to point at.
    std::string targetTransform;
    std::vector<WindowID> disabletTargetWhenThoseAreOpened;

    void DescribeFields(FieldVisitor& fields) override;

protected:
    void Begin() override;
    void Tick(float deltaTime) override;

private:
    void Set();

    engine::Ref<engine::SceneObject> target_;
};
