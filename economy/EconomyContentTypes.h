#pragma once

// Registers the economy's configuration classes under the names content uses for them.
void RegisterEconomyContentTypes();
