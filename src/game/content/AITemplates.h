#pragma once
// The opponent's profiles (assets/AIProfiles): each file describes one opponent style, its named
// behaviours, openers and reactions, which become templates named "AI_<profile>_<name>".
#include <memory>
#include <string>

class AIProfileData;
class AssetReader;

// Reads one profile named _Name and registers its templates; check the reader's Ok() for
// problems. None when the file is not an object.
std::unique_ptr<AIProfileData> LoadAIProfile(const AssetReader& _Reader, const std::string& _Name);
// Registers again the templates of the profiles loaded so far.
void RegisterAITemplates();
