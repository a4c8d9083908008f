/*
 * Ties the presentation's config class to its content name and hands core one registration
 * function per layer, as a pointer, so that core needs no include of the layers above it.
 */
#include "presentation/PresentationContentTypes.h"

#include "activities/ActivitiesContentTypes.h"
#include "core/config/ContentTypes.h"
#include "core/config/KindRegistry.h"
#include "economy/EconomyContentTypes.h"
#include "presentation/world/IslandLayoutConfig.h"
#include "tutorial/TutorialConfig.h"

void RegisterPresentationContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<IslandLayoutConfig>("IslandLayoutConfig");
}

void InstallGameContentTypes() {
    AddContentTypes(&RegisterEconomyContentTypes);
    AddContentTypes(&RegisterActivitiesContentTypes);
    AddContentTypes(&RegisterPresentationContentTypes);
    AddContentTypes(&RegisterTutorialContentTypes);
}
