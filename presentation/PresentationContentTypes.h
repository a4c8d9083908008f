#pragma once

// Registers the presentation's configuration classes (the islands' layouts) under the names content uses
// for them.
void RegisterPresentationContentTypes();
// Adds the registrations of the layers above core (economy, activities, presentation) to
// RegisterContentTypes, so that content loading knows every kind of the game. The program, the tests and the
// benchmarks call it before loading content; calling it again changes nothing.
void InstallGameContentTypes();
