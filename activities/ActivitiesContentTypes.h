#pragma once

// Registers the activities' configuration classes under the names content uses for them.
void RegisterActivitiesContentTypes();
