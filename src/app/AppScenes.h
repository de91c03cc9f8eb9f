#pragma once
// The scenes the program can start in.
#include <string>

void RegisterAppScenes();
std::string DefaultSceneName();
