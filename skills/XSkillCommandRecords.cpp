// The extra skills' command records: names, help texts, parameter tables.
#include "XSkillCommandRecords.h"

#include "commands/CommandParams.h"

namespace PluginCore::Commands {
namespace {
namespace Type = ParamType;
}  // namespace
// ---------------------------------------------------------------------------
// Skills. A "C" command takes the skill as an actor-value code, an "F"
// command as a form (skill form or actor-value token).
namespace {
// One required actor-value token and nothing else: the table of every "F" getter here that needs
// only the skill, the same role kParams_Int plays for their "C" twins.
constinit auto kParams_AvToken = Params(Req("avToken", Type::InventoryObject));
// The skill code is required; index and howManyTimes may be left out. Both
// IncrementPlayerSkillUseC and TriggerPlayerSkillUseC take this one table.
constinit auto kParams_SkillUseC = Params(Req("skill", Type::Integer), Opt("index", Type::Integer), Opt("howManyTimes", Type::Float));
// The same optional index and howManyTimes as the "C" table, after a token instead of a code, so
// the two forms differ only in how the skill is named.
constinit auto kParams_SkillUseF =
    Params(Req("avToken", Type::InventoryObject), Opt("index", Type::Integer), Opt("howManyTimes", Type::Float));
// Both arguments are required: the amount is a Float, so fractional experience can be passed.
constinit auto kParams_ExperienceC = Params(Req("skill", Type::Integer), Req("amount", Type::Float));
constinit auto kParams_ExperienceF = Params(Req("avToken", Type::InventoryObject), Req("amount", Type::Float));
// The advance count is an Integer, unlike the Float amount of the experience tables.
constinit auto kParams_AdvancesC = Params(Req("skill", Type::Integer), Req("advances", Type::Integer));
constinit auto kParams_AdvancesF = Params(Req("avToken", Type::InventoryObject), Req("advances", Type::Integer));
// Only the skill is required; index is optional, as in the use tables but without howManyTimes.
constinit auto kParams_IncrementC = Params(Req("skill", Type::Integer), Opt("index", Type::Integer));
constinit auto kParams_IncrementF = Params(Req("avToken", Type::InventoryObject), Opt("index", Type::Integer));
// The new value comes first and the skill second, the reverse of every other skill table in this
// file; a caller must pass nuVal before the skill code.
constinit auto kParams_SetIncrementC = Params(Req("nuVal", Type::Float), Req("skill", Type::Integer), Opt("index", Type::Integer));
// The same order as the "C" table: new value, then token, then an optional index.
constinit auto kParams_SetIncrementF =
    Params(Req("nuVal", Type::Float), Req("avToken", Type::InventoryObject), Opt("index", Type::Integer));
// Only the "F" setter of the governing attribute has its own table; the "C" setter uses
// kParams_IntInt, two integers.
constinit auto kParams_AttributeF = Params(Req("avToken", Type::InventoryObject), Req("attribute", Type::Integer));
constinit auto kParams_SpecializationF = Params(Req("avToken", Type::InventoryObject), Req("specialization", Type::Integer));
// The NPC is optional, so the command can be run with no argument at all.
constinit auto kParams_Trainer = Params(Opt("npc", Type::NPC));
// The skill comes before the optional NPC. Only a "C" form of the trainer setter is recorded, so
// the skill is always given as a code.
constinit auto kParams_SetTrainer = Params(Req("skill", Type::Integer), Opt("npc", Type::NPC));
// The book is optional; the help text of GetBookSkillTaught allows either the calling book or a
// passed one.
constinit auto kParams_Book = Params(Opt("book", Type::InventoryObject));
// The new value is required and comes before the optional book.
constinit auto kParams_SetBook = Params(Req("value", Type::Integer), Opt("book", Type::InventoryObject));
// One required string; only StringToActorValue uses this table.
constinit auto kParams_Text = Params(Req("string", Type::String));
}  // namespace

// Player progress
constinit CommandInfo kCommandInfo_IncrementPlayerSkillUseC =
    Record("IncrementPlayerSkillUseC", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseC);
// The same help text and table as TriggerPlayerSkillUseF: in these records the two differ only by
// name.
constinit CommandInfo kCommandInfo_IncrementPlayerSkillUseF =
    Record("IncrementPlayerSkillUseF", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseF);
// Identical in help text, flag and table to IncrementPlayerSkillUseC.
constinit CommandInfo kCommandInfo_TriggerPlayerSkillUseC =
    Record("TriggerPlayerSkillUseC", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseC);
constinit CommandInfo kCommandInfo_TriggerPlayerSkillUseF =
    Record("TriggerPlayerSkillUseF", "", QUOTED("increments the player's skill as if the appropriate action occured"),
           0, kParams_SkillUseF);
// Both experience records share one help text and differ in whether the skill is a code or a
// token.
constinit CommandInfo kCommandInfo_ModPlayerSkillExpC =
    Record("ModPlayerSkillExpC", "", QUOTED("adjusts the given skill experience by the specified amount"), 0,
           kParams_ExperienceC);
constinit CommandInfo kCommandInfo_ModPlayerSkillExpF =
    Record("ModPlayerSkillExpF", "", QUOTED("adjusts the given skill experience by the specified amount"), 0,
           kParams_ExperienceF);
// Takes kParams_Int rather than a table of this file: a single integer, the skill code.
constinit CommandInfo kCommandInfo_GetPlayerSkillUseC =
    Record("GetPlayerSkillUseC", "", QUOTED("returns the player's experience for the given skill"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetPlayerSkillUseF =
    Record("GetPlayerSkillUseF", "", QUOTED("returns the player's experience for the given skill"), 0,
           kParams_AvToken);
// The getter of advances needs only the skill, while its setter adds the count through
// kParams_AdvancesC.
constinit CommandInfo kCommandInfo_GetPlayerSkillAdvancesC =
    Record("GetPlayerSkillAdvancesC", "", QUOTED("returns the number of advances for the given skill"), 0,
           kParams_Int);
constinit CommandInfo kCommandInfo_GetPlayerSkillAdvancesF =
    Record("GetPlayerSkillAdvancesF", "", QUOTED("returns the number of advances for the given skill"), 0,
           kParams_AvToken);
constinit CommandInfo kCommandInfo_SetPlayerSkillAdvancesC =
    Record("SetPlayerSkillAdvancesC", "", QUOTED("sets the number of advances for the given skill"), 0,
           kParams_AdvancesC);
constinit CommandInfo kCommandInfo_SetPlayerSkillAdvancesF =
    Record("SetPlayerSkillAdvancesF", "", QUOTED("sets the number of advances for the given skill"), 0,
           kParams_AdvancesF);
// Named like the player-progress records, and like them it takes only the skill.
constinit CommandInfo kCommandInfo_GetRequiredSkillExpC =
    Record("GetRequiredSkillExpC", "", QUOTED("returns the amount of experience needed to increase the skill"), 0,
           kParams_Int);
constinit CommandInfo kCommandInfo_GetRequiredSkillExpF =
    Record("GetRequiredSkillExpF", "", QUOTED("returns the amount of experience needed to increase the skill"), 0,
           kParams_AvToken);

// Skill forms
constinit CommandInfo kCommandInfo_GetSkillUseIncrementC =
    Record("GetSkillUseIncrementC", "", QUOTED("returns the skill experience use increment for the specified skill"),
           0, kParams_IncrementC);
// The index stays optional here, as in the "C" getter.
constinit CommandInfo kCommandInfo_GetSkillUseIncrementF =
    Record("GetSkillUseIncrementF", "", QUOTED("returns the skill experience use increment for the specified skill"),
           0, kParams_IncrementF);
constinit CommandInfo kCommandInfo_SetSkillUseIncrementC =
    Record("SetSkillUseIncrementC", "", QUOTED("sets the skill experience use increment for the specified skill"), 0,
           kParams_SetIncrementC);
// Argument order follows kParams_SetIncrementF: value first, then token, then the optional index.
constinit CommandInfo kCommandInfo_SetSkillUseIncrementF =
    Record("SetSkillUseIncrementF", "", QUOTED("sets the skill experience use increment for the specified skill"), 0,
           kParams_SetIncrementF);
// Both governing-attribute getters carry the same help text, the "F" one included.
constinit CommandInfo kCommandInfo_GetSkillGoverningAttributeC =
    Record("GetSkillGoverningAttributeC", "",
           QUOTED("returns the governing attribute of a skill passed as an actor value code"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetSkillGoverningAttributeF =
    Record("GetSkillGoverningAttributeF", "",
           QUOTED("returns the governing attribute of a skill passed as an actor value code"), 0, kParams_AvToken);
// Unlike the "F" setter, this one takes no table of its own but the shared two-integer table.
constinit CommandInfo kCommandInfo_SetSkillGoverningAttributeC =
    Record("SetSkillGoverningAttributeC", "", QUOTED("sets the governing attribute of a skill"), 0, kParams_IntInt);
constinit CommandInfo kCommandInfo_SetSkillGoverningAttributeF =
    Record("SetSkillGoverningAttributeF", "", QUOTED("sets the governing attribute of a skill"), 0,
           kParams_AttributeF);
constinit CommandInfo kCommandInfo_GetSkillSpecializationC =
    Record("GetSkillSpecializationC", "", QUOTED("returns the skills specialization"), 0, kParams_Int);
constinit CommandInfo kCommandInfo_GetSkillSpecializationF =
    Record("GetSkillSpecializationF", "", QUOTED("returns the skills specialization"), 0, kParams_AvToken);
// As with the governing attribute, the "C" setter of the specialization uses kParams_IntInt and
// the "F" one a table of its own.
constinit CommandInfo kCommandInfo_SetSkillSpecializationC =
    Record("SetSkillSpecializationC", "", QUOTED("sets the skills specialization"), 0, kParams_IntInt);
constinit CommandInfo kCommandInfo_SetSkillSpecializationF =
    Record("SetSkillSpecializationF", "", QUOTED("sets the skills specialization"), 0, kParams_SpecializationF);

// Codes, forms and lists of skills
constinit CommandInfo kCommandInfo_GetSkillCode =
    Record("GetSkillCode", "", QUOTED("returns the code for the given avToken, to be used with the various 'C' commands"),
           0, kParams_AvToken);
// The inverse of GetSkillCode: a code goes in, a skill form comes out.
constinit CommandInfo kCommandInfo_GetSkillForm =
    Record("GetSkillForm", "", QUOTED("returns the skill form for the given code"), 0, kParams_Int);
// Record is given no parameter table, so the command takes no arguments.
constinit CommandInfo kCommandInfo_GetAllSkills =
    Record("GetAllSkills", "", QUOTED("returns an array of codes for all skills, default and extended."), 0);
// Takes a plain integer code; its counterpart StringToActorValue goes the other way.
constinit CommandInfo kCommandInfo_ActorValueToStringC =
    Record("ActorValueToStringC", "", QUOTED("returns the name of the specified actor value code."), 0, kParams_Int);
// Kept with its table and execute function, but scripts never reach it.
constinit CommandInfo kCommandInfo_StringToActorValue =
    Record("StringToActorValue", "", QUOTED("returns the actor value for the specified string."), 0, kParams_Text);

// Trainers and books
constinit CommandInfo kCommandInfo_GetTrainerSkill =
    Record("GetTrainerSkill", "", QUOTED("returns the skill in which the actor offers training"), 0, kParams_Trainer);
// Paired with GetTrainerSkill, which takes only the optional NPC.
constinit CommandInfo kCommandInfo_SetTrainerSkillC =
    Record("SetTrainerSkillC", "", QUOTED("sets the skill in which the NPC offers training"), 0, kParams_SetTrainer);
constinit CommandInfo kCommandInfo_GetBookSkillTaught =
    Record("GetBookSkillTaught", "", QUOTED("returns the skill the calling book or passed reference teaches."), 0,
           kParams_Book);
// The value given before the optional book is an integer.
constinit CommandInfo kCommandInfo_SetBookSkillTaught =
    Record("SetBookSkillTaught", "", QUOTED("sets the skill the book teaches."), 0, kParams_SetBook);

// Mastery: these must be called on an actor
constinit CommandInfo kCommandInfo_GetAVSkillMasteryLevelC =
    Record("GetAVSkillMasteryLevelC", "",
           QUOTED("alternate version of GetAVSkillMasteryLevel taking an actor value for the skill."), 1, kParams_Int);
// The flag 1 is shared only by the two mastery records; every other record passes 0.
constinit CommandInfo kCommandInfo_GetAVSkillMasteryLevelF =
    Record("GetAVSkillMasteryLevelF", "",
           QUOTED("alternate version of GetAVSkillMasteryLevel taking an avtoken for the skill."), 1, kParams_AvToken);


}  // namespace PluginCore::Commands
