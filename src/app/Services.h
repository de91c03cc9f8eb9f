#pragma once
// Installs the desktop platform services the command line asks for: the prefs file, the remote
// configuration, the publisher SDK and the assets folder.
#include "app/CommandLine.h"

// False (with a line on stderr) when an option points somewhere unusable.
bool InstallDesktopServices(const LaunchOptions& _Options);
// Back to the test doubles, with no frame hook nor quit callback left installed.
void UninstallDesktopServices();
