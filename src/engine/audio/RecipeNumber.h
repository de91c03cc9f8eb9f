#pragma once
// RecipeNumber: one number of a sound or music recipe (a sound's volume, a score's tempo): its
// name, its range and what it does, written once and used both to read a recipe and to write
// the row of the data reference, so the two cannot disagree. The default is the recipe struct's.
#include <string>

class AssetReader;

struct RecipeNumber {
    const char* name;
    float min, max;
    const char* doc;
};

// The recipe's value, or _Default where it is left out or out of range (a problem named on the
// reader, "must be from MIN to MAX"). A 0 where the default is 0 stands for "off" even when the
// range starts above it.
float ReadRecipeNumber(const AssetReader& _R, const char* _Name, float _Min, float _Max, float _Default);
float ReadRecipeNumber(const AssetReader& _R, const RecipeNumber& _Number, float _Default);
// The reference's row: "| `name` | MIN to MAX | DEFAULT | what it does |".
std::string RecipeNumberRow(const RecipeNumber& _Number, float _Default);
