/*
 * Assembles the villagers' part of the gameplay scene from code. BuildVillagers creates the
 * manager, gives it a prefab that runs BuildVillager for a new villager, hangs the hidden idea
 * marker under it, builds the reward popup and registers the manager with the scene hub.
 * PathComponent later finds the manager through that hub and starts the spawning.
 */
#include "presentation/villagers/VillagersBuilder.h"

#include <iterator>
#include <memory>

#include "core/GM.h"
#include "engine/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/world/Collider.h"
#include "engine/world/NavAgent.h"
#include "presentation/effects/EffectRandom.h"
#include "presentation/villagers/IdeaMarker.h"
#include "presentation/villagers/NPCController.h"
#include "presentation/villagers/NPCManager.h"
#include "presentation/villagers/UINPCRewardPopup.h"
#include "presentation/villagers/VillagerLook.h"

namespace {

constexpr engine::Vec2 kVillagerSize{0.34f, 0.52f};
constexpr engine::Vec2 kMarkerSize{0.62f, 0.62f};
// The marker stands in front of every roof and tree, so it is always seen and tapped.
constexpr float kMarkerInFront = 100;

void BuildVillager(engine::SceneObject& villager) {
    auto& picture = villager.AddComponent<engine::Sprite>();
    picture.size = kVillagerSize;
    auto& agent = villager.AddComponent<engine::NavAgent>();
    auto& look = villager.AddComponent<VillagerLook>();
    // Range includes its upper end, so with four kinds it draws 0 to 3.
    look.kind = VillagerLook::kKinds[static_cast<std::size_t>(
        effect_random::Range(0, static_cast<int>(std::size(VillagerLook::kKinds)) - 1))];
    look.agent = &agent;
    look.sprite = &picture;
    // The standing picture is set now so the villager has an image before its look first updates.
    picture.image = VillagerLook::Picture(look.kind, 0);
    villager.AddComponent<NPCController>().agent = &agent;
}

engine::SceneObject& BuildMarker(engine::SceneObject& parent, NPCManager& manager) {
    engine::SceneObject& marker = parent.CreateChild("Idea Marker");
    marker.AddComponent<IdeaMarker>().manager = &manager;
    // The manager moves and toggles the parent, so picture and tap area on this child follow it.
    engine::SceneObject& bubble = marker.CreateChild("Bubble");
    auto& picture = bubble.AddComponent<engine::Sprite>();
    picture.image = "villagers/idea";
    picture.size = kMarkerSize;
    picture.sortOffset = kMarkerInFront;
    auto& tapArea = bubble.AddComponent<engine::BoxCollider>();
    tapArea.size = kMarkerSize;
    // Lifting the box by half its height, 0.31, puts its lower edge at the bubble's origin.
    tapArea.offset = {0, kMarkerSize.y / 2};
    marker.SetActive(false);
    return marker;
}

}  // namespace

NPCManager& BuildVillagers(engine::Scene& scene, engine::SceneObject& windows) {
    engine::SceneObject& root = scene.CreateObject("Villagers");
    auto& manager = root.AddComponent<NPCManager>();
    manager.npcTemplate = std::make_shared<engine::Prefab>("Villager", BuildVillager);
    manager.rewardParent = &BuildMarker(root, manager);
    BuildNPCRewardPopup(windows);
    if (GM* hub = GM::Instance()) hub->npcManager = &manager;
    return manager;
}
