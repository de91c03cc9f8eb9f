#pragma once
// The opponent's profiles (assets/AIProfiles): each file describes one opponent style, its named
// behaviours, openers and reactions, which become templates named "AI_<profile>_<name>".
//
// A profile file is read into AIProfileDesign through the one description of its fields
// (AIProfileFields, see AssetFields.h), which also reports the fields it does not know and writes
// the data reference; the design then becomes the profile's templates. Behaviours, openers and
// reactions come in kinds: "m_Kind" chooses which fields the piece has.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AssetFields.h"
#include "game/ai/AIBehaviour_Eco.h"
#include "game/ai/AIBehaviour_PlayOneCard.h"
#include "game/ai/AIOpener.h"
#include "game/ai/AIReaction.h"
#include "game/cards/CardType.h"

class AIProfileData;
class AssetReader;
class CardData;

// One named behaviour of a profile. Behaviours, openers and reactions name one another by the
// names of m_Behaviours.
struct AIBehaviourDesign {
    enum class Kind : int { ECO, PLAY_ONE_CARD, PLAY_SPECIFIC_CARD, WAIT };
    Kind m_Kind = Kind::WAIT;
    // Eco: the energy it saves up to.
    int m_EnergyTarget = AIBehaviour_Eco::c_DefaultEnergyTarget;
    // PlayOneCard: which of the allowed card types it plays, by cost.
    AIBehaviour_PlayOneCard::CostFilter m_CostFilter = AIBehaviour_PlayOneCard::CostFilter::ANY_COST;
    std::vector<CardType> m_AllowedTypes;
    // PlaySpecificCard: the card it plays.
    CardData* m_CardData = nullptr;
};

struct AIOpenerDesign {
    enum class Kind : int { ECO_AND_SPEND_COLUMN, PLAY_BEHAVIOURS };
    Kind m_Kind = Kind::PLAY_BEHAVIOURS;
    // EcoAndSpend_Column: an Eco behaviour, then the spend behaviours in columns.
    std::string m_EcoBehaviour;
    AIOpener_EcoAndSpend_Column::ColumnType m_ColumnType = AIOpener_EcoAndSpend_Column::ColumnType::SAME;
    std::vector<std::string> m_SpendBehaviours;
    // PlayBehaviours: its behaviours in order.
    std::vector<std::string> m_Behaviours;
};

struct AIIntentionDesign {
    AIReaction_OnColumn::IntentionType m_IntentionType = AIReaction_OnColumn::IntentionType::SAME;
    std::string m_Behaviour;
};

struct AIReactionDesign {
    enum class Kind : int { ON_COLUMN, SPELL_ATTACK_ON_TARGET };
    Kind m_Kind = Kind::ON_COLUMN;
    std::vector<AIReactionFilter> m_Filters;
    // OnColumn: the behaviours it hands over, each in its columns.
    std::vector<AIIntentionDesign> m_Intentions;
    // SpellAttackOnTarget: the behaviour aimed at the card played.
    std::string m_Behaviour;
};

struct AIProfileDesign {
    bool m_BannedOnGracePeriod = false;
    std::vector<CardType> m_Deck;
    std::map<std::string, AIBehaviourDesign> m_Behaviours; // by name
    std::vector<std::string> m_BaseBehaviours;
    std::vector<std::string> m_FallbackBehaviours;
    std::vector<AIOpenerDesign> m_Openers;
    std::vector<AIReactionDesign> m_Reactions;
};

const AssetFields<AIProfileDesign>& AIProfileFields();

// Reads one profile named _Name and registers its templates; check the reader's Ok() for
// problems. None when the file is not an object.
std::unique_ptr<AIProfileData> LoadAIProfile(const AssetReader& _Reader, const std::string& _Name);
// Registers again the templates of the profiles loaded so far.
void RegisterAITemplates();
