#include "core/config/ContentTypes.h"

#include "core/config/GameConfig.h"
#include "core/config/KindRegistry.h"
#include "core/config/NameListConfig.h"
#include "core/data/Avatars.h"
#include "core/items/ItemConfig.h"

void RegisterContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<AvatarConfig>("AvatarConfig");
    Configs::Register<GameConfig>("GameConfig");
    Configs::Register<ItemConfig>("ItemConfig");
    Configs::Register<NameListConfig>("NameListConfig");
}
