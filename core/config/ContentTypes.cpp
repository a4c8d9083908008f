#include "core/config/ContentTypes.h"

#include "core/config/KindRegistry.h"
#include "core/config/NameListConfig.h"
#include "core/data/Avatars.h"

void RegisterContentTypes() {
    using Configs = KindRegistry<ScriptableConfig>;
    Configs::Register<AvatarConfig>("AvatarConfig");
    Configs::Register<NameListConfig>("NameListConfig");
}
