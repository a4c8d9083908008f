#pragma once

// Registers every configuration class and every polymorphic kind (rewards, requirements …) under the name
// content and saves use for it. Content loading calls it; calling it again changes nothing.
void RegisterContentTypes();
