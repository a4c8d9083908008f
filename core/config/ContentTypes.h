#pragma once

// Registers every configuration class and every polymorphic kind (rewards, requirements …) under the name
// content and saves use for it: core's and the services' own, then those of every layer that added its
// registration. Content loading calls it; calling it again changes nothing.
void RegisterContentTypes();
// A layer above core adds the registration of its own kinds, so that each kind registers from its own
// layer; adding the same registration again changes nothing.
void AddContentTypes(void (*registerKinds)());
