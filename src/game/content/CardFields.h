#pragma once
// CardFields: the one description of the fields of a card file (assets/Cards) and of a league
// file (assets/Leagues), read, reported unknown and written into the data reference from it, as
// the settings are (see AssetFields.h). The type field of a card chooses its description: a card
// that places a grid object, or one that casts a spell.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AssetFields.h"
#include "game/cards/CardData_GridObject.h"
#include "game/cards/CardData_Spell.h"
#include "game/cards/LeagueData.h"

class AssetReader;

const AssetFields<CardData_GridObject>& GridObjectCardFields();
const AssetFields<CardData_Spell>& SpellCardFields();
const AssetFields<LeagueData>& LeagueFields();
// The card types by the names the designer files give them ("ATTACK"), for a field that names one.
std::vector<std::pair<std::string, CardType>> CardTypeNames();

// Whether the card's file describes a turret of its own (any of the turret's fields is there).
bool DescribesTurret(const AssetReader& _Reader);

// Reads a card of any type; the type field chooses the class. Returns none only when the file
// is not an object; check the reader's Ok() for every other problem.
std::unique_ptr<CardData> ReadCardAsset(const AssetReader& _Reader);
LeagueData ReadLeagueAsset(const AssetReader& _Reader);
