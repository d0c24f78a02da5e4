#pragma once
// The host functions, globals, type descriptors and menu classes that the program's
// design places at fixed addresses, with the names it gives them, written out by
// hand, so that the address tables (foundation/host/*.def), and the simulator that
// lays its fakes where they say, are checked against this rather than against
// themselves. Patch sites and the addresses the host goes on at after a patch are
// not here: the patch rows are checked against a listing of their own.
#include <cstdint>

namespace HostAddressListing {

enum Kind : uint32_t { Function, Global };

// An address the design leaves to the program: the table may put the row anywhere
// that no listed address is.
inline constexpr uint32_t kChoice = 0;

struct Entry {
    Kind kind;
    // Class (or namespace) and name as the design gives them; null where it gives
    // the address alone (what it says of it stands in the comment).
    const char* name;
    uint32_t address;
    // The table's row ("Class::Name") where it is not `name`.
    const char* row = nullptr;

    const char* Row() const { return row ? row : name; }
};

// Game 1.2.0.416, in address order.
inline constexpr Entry kGame[] = {
    {Function, "HostHeap::Allocate", 0x401F00, "Heap::Allocate"},
    {Function, "HostHeap::Free", 0x401F20, "Heap::Free"},
    // called with 0: the object that turns a tile's image, or null
    {Function, nullptr, 0x405790, "PivotRotator::Get"},
    {Function, "DataHandler::GetSkill", 0x446AF0},
    {Function, "ModFile::GetChunkData", 0x4510E0},
    {Function, "TESAIForm::HasServiceFlags", 0x468240},
    {Function, "TESAIForm::GetTrainingSkill", 0x468250},
    {Function, "TESAIForm::GetTrainingLevel", 0x468260},
    {Function, "TESAIForm::SetTrainingSkill", 0x4684C0},
    {Function, "TESForm::IsBuiltinFormID", 0x46ABD0},
    {Function, "ModFile::WriteSubrecord", 0x46AE40},
    {Function, "TESForm::LookupByID", 0x46B250},
    {Function, "TESForm::GetFile", 0x46B680},
    {Function, "TESForm::FinishSave", 0x46B9F0},
    {Function, "ModFile::ResolveFormID", 0x46BB20},
    {Function, "TESObjectBOOK::BaseCall", 0x46BBB0},
    // the local-map grid's entry, called at the redraw's two grid sites
    {Function, nullptr, 0x482150, "LocalMapGrid::GetEntry"},
    {Function, "Cell::AllowsWorldMap", 0x4C97F0},
    {Function, "Cell::GetLocalMapPosition", 0x4CCE20},
    {Function, "LocalMap::GetSeenState", 0x4D2D00},
    {Function, "Reference::GetWorldspace", 0x4D6670},
    {Function, "Reference::GetDoorTeleport", 0x4D7630},
    {Function, "Worldspace::GetMapData", 0x4EF1B0},
    {Function, "Worldspace::GetMapImagePath", 0x4F1A60},
    // the host's argument extraction for script commands
    {Function, nullptr, 0x4FAE80, "Script::ExtractArgs"},
    {Function, "SkillExperience::GetRequired", 0x548030},
    {Function, "ActorValue::Convert", 0x565C50},
    {Function, "ActorValue::GetName", 0x565CC0},
    {Function, "SkillMastery::GetRank", 0x56A300},
    {Function, "SkillMastery::GetRankName", 0x56A340},
    // the host constructor that Font::Font runs
    {Function, nullptr, 0x5757A0, "Font::Construct"},
    {Function, "FontManager::GetSingleton", 0x576A30},
    {Function, "UIManager::IsMenuMode", 0x578F60},
    {Function, "HostConsole::Print", 0x579B9B, "Console::Print"},
    // the host functions that the tracking sites of an opened and a closed menu go on in
    {Function, nullptr, 0x57CAC0, "UIManager::AfterMenuOpened"},
    {Function, nullptr, 0x57CC00, "UIManager::AfterMenuClosed"},
    {Function, "UIManager::GetUIWidth", 0x57D7A0},
    {Function, "UIManager::GetUIHeight", 0x57D7F0},
    {Function, "UIManager::SetCursorImage", 0x57DA20},
    {Function, "TextEditBox::SetActive", 0x57DD90},
    {Function, "TextEditBox::Update", 0x57DDE0},
    {Function, "TextEditBox::FitsText", 0x57DE00},
    // the text-edit box's host constructor and destructor bodies
    {Function, nullptr, 0x57FE70, "TextEditBox::ConstructBody"},
    {Function, nullptr, 0x57FEB0, "TextEditBox::DestructBody"},
    {Function, "TextEditBox::HandleKey", 0x57FF50},
    {Function, "TextEditBox::RefreshDisplayText", 0x580120},
    {Function, "UIManager::GetSingleton", 0x582160},
    {Function, "TileAction::Unregister", 0x583CF0},
    {Function, "Menu::Close", 0x584740},
    {Function, "Menu::RegisterTile", 0x584880},
    // adds a Tile::Template to the list at +8 of its receiver
    {Function, nullptr, 0x584960, "TemplateOwner::AddTemplate"},
    {Function, "Menu::Activate", 0x585190},
    {Function, "Menu::CreateTileFromTemplate", 0x585410},
    {Function, "Tile::Value::ClearOperators", 0x588930, "TileValue::ClearOperators"},
    {Function, "Tile::GetValue", 0x588B50},
    {Function, "Tile::GetFloat", 0x588BD0},
    {Function, "Tile::GetString", 0x588C10},
    {Function, "Tile::GetLocusX", 0x588C50},
    {Function, "Tile::GetLocusY", 0x588CF0},
    {Function, "Tile::GetLocusDepth", 0x588D90},
    {Function, "Tile::TraitNameToID", 0x588EF0},
    {Function, "Tile::TraitIDToName", 0x589080},
    {Function, "TileAction::Destroy", 0x5895E0},
    {Function, "Tile::GetMenu", 0x5898F0},
    {Function, "Tile::FadeFloat", 0x589980},
    {Function, "Tile::FindNamedChild", 0x589B10},
    // menu type -> the root tile of the open menu of that type, or null
    {Function, nullptr, 0x589B70, "Menu::GetRootTileByType"},
    {Function, "TemplateItem::Init", 0x589FA0},
    // the host's name registration (a null object, name, code)
    {Function, nullptr, 0x58A0A0, "Tile::RegisterName"},
    {Function, "Tile::GetOrAddUserTraitID", 0x58B040},
    {Function, "Tile::GetOrCreateValue", 0x58B220},
    {Function, "TemplateOwner::FindTemplate", 0x58BC80},
    {Function, "Tile::Value::Update", 0x58BEE0, "TileValue::Update"},
    {Function, "Tile::Value::SetFloat", 0x58CA00, "TileValue::SetFloat"},
    {Function, "Tile::Value::SetString", 0x58CA50, "TileValue::SetString"},
    {Function, "Tile::Value::AddFloatOperator", 0x58CBE0, "TileValue::AddFloatOperator"},
    {Function, "Tile::Value::AddRefOperator", 0x58CC60, "TileValue::AddRefOperator"},
    {Function, "TemplateOwner::CreateTemplate", 0x58CE30},
    {Function, "Tile::SetFloat", 0x58CEB0},
    {Function, "Tile::SetString", 0x58CED0},
    {Function, "Tile::LinkToParent", 0x58D1C0},
    // the host's per-token template item builder, replaced by Tile::Template::CreateItemEx
    {Function, nullptr, 0x58D2F0, "TileTemplate::CreateItem"},
    // the host's own tile initialisation, where a linked tile's Init goes on
    {Function, nullptr, 0x58DA00, "Tile::Init"},
    // the tile's host destructor body, run by Tile::~Tile
    {Function, nullptr, 0x58FAB0, "Tile::DestructorBody"},
    {Function, "Tile::CreateTile", 0x5902A0},
    // the host's builder of tiles from template items, replaced by Tile::XMLParseTilesEx
    {Function, nullptr, 0x590330, "Tile::XMLParseTiles"},
    {Function, "Tile::ReadXML", 0x590420},
    {Function, "Tile::SetAnimTime", 0x590D20},
    {Function, "GenericMenu::Show", 0x5A44E0},
    {Function, "LevelUpMenu::Show", 0x5ACE20},
    {Function, "MagicPopupMenu::Create", 0x5B3F00},
    // called on the object from 0x405790 with (matrix, pivot, zero vector)
    {Function, nullptr, 0x5B6860, "PivotRotator::SetRotation"},
    {Function, "MapMenu::UpdateLocalMap", 0x5B7550},
    {Function, "MapMenu::RefreshWorldMap", 0x5B91E0},
    {Function, "TextEditMenu::Show", 0x5DCF20},
    {Function, "TextEditMenu::Close", 0x5DD0D0},
    {Function, "Player::GetClass", 0x5E3320},
    {Function, "Player::GetGold", 0x5E4420},
    {Function, "Actor::QuerySkillValue", 0x5F1910},
    {Function, "Actor::GetSkillMasteryLevel", 0x5F23B0},
    {Function, "Player::GetSkillProgress", 0x65FCA0},
    {Function, "Player::UpdateSkill", 0x663C50},
    {Function, "Player::UpdateSkills", 0x6670C0},
    // the path search's three switches, getter and setter each; the world-map door
    // sets the first from its flag bit 1, the second from bit 3, the third from bit 2
    {Function, nullptr, 0x67F0A0, "PathSearch::GetSwitch1"},
    {Function, nullptr, 0x67F0B0, "PathSearch::SetSwitch1"},
    {Function, nullptr, 0x67F0C0, "PathSearch::GetSwitch3"},
    {Function, nullptr, 0x67F0D0, "PathSearch::SetSwitch3"},
    {Function, nullptr, 0x67F0E0, "PathSearch::GetSwitch2"},
    {Function, nullptr, 0x67F0F0, "PathSearch::SetSwitch2"},
    // PathLow's slots N forward to these: ForwardSlot7, 8, 10, 2, 6, 9
    {Function, nullptr, 0x68A300, "PathLow::Slot7"},
    {Function, nullptr, 0x68A6E0, "PathLow::Slot8"},
    {Function, nullptr, 0x68A720, "PathLow::Slot10"},
    {Function, "PathLow::FindDoorTo", 0x68A890},
    // PathLow's host constructor and destructor bodies
    {Function, nullptr, 0x68A9F0, "PathLow::ConstructBody"},
    {Function, nullptr, 0x68AA10, "PathLow::DestructBody"},
    {Function, nullptr, 0x68AA20, "PathLow::Slot2"},
    {Function, nullptr, 0x68AE80, "PathLow::Slot6"},
    {Function, nullptr, 0x68AFB0, "PathLow::Slot9"},
    {Function, "PathLow::SetUp", 0x68B030},
    {Function, "Player::GetCurrentCell", 0x6ECC80},
    // the host's own editor-ID setter, which the skill forms' table slot holds
    {Function, nullptr, 0x6FDFF0, "TESForm::SetEditorID"},
    // the render object's update, called with (0.0, 1)
    {Function, nullptr, 0x707370, "RenderObject::Update"},
    // the rotation-matrix builder, called on a zeroed 3x3 matrix with the angle
    {Function, nullptr, 0x70FD80, "Matrix3::MakeRotation"},
    // the run-time type cast
    {Function, nullptr, 0x9832E6, "RTTI::DynamicCast"},

    // the placeholder text of one space that an emptied string value shows
    {Global, nullptr, 0xA36430, "TileValue::PlaceholderText"},
    {Global, "TESForm type descriptor", 0xB02F9C, "TypeDescriptor::TESForm"},
    {Global, "NPC type descriptor", 0xB02FB4, "TypeDescriptor::TESNPC"},
    {Global, "reference type descriptor", 0xB03054, "TypeDescriptor::TESObjectREFR"},
    // the scriptable part's, the target of the casts from a quest and from a form
    {Global, nullptr, 0xB0331C, "TypeDescriptor::TESScriptableForm"},
    // a quest's, the source of the cast to its scriptable part
    {Global, nullptr, 0xB05468, "TypeDescriptor::TESQuest"},
    {Global, "TESSkill type descriptor", 0xB05520, "TypeDescriptor::TESSkill"},
    {Global, "TESAIForm type descriptor", 0xB05D8C, "TypeDescriptor::TESAIForm"},
    // the grid side length of the local-map redraw
    {Global, nullptr, 0xB06A2C, "LocalMap::GridSide"},
    // the screen's width and height in pixels
    {Global, nullptr, 0xB06C4C, "Screen::Width"},
    {Global, nullptr, 0xB06C50, "Screen::Height"},
    {Global, "book type descriptor", 0xB084F0, "TypeDescriptor::TESObjectBOOK"},
    // a switch the local-map command sets for one redraw
    {Global, nullptr, 0xB1437C, "LocalMap::RedrawSwitch"},
    // the object whose +0x74 is the current world space
    {Global, nullptr, 0xB333A0, "GameWorld::Instance"},
    // the pointer to the Player
    {Global, nullptr, 0xB333C4, "Player::Instance"},
    // the byte TileAction::IsHostPaused reads
    {Global, nullptr, 0xB33415, "TileAction::PausedByte"},
    // the object whose slot 1 answers whether a file exists
    {Global, nullptr, 0xB33A04, "FileFinder::Instance"},
    // the pointer to the DataHandler
    {Global, nullptr, 0xB33A98, "DataHandler::Instance"},
    // the frame time the action clock adds
    {Global, nullptr, 0xB33E9C, "UIManager::FrameTime"},
    {Global, "GameSettingStore", 0xB35468, "GameSettingStore::Instance"},
    // the byte HostConsole::IsActive reads
    {Global, nullptr, 0xB361AC, "Console::ModeByte"},
    // the message box's associated script
    {Global, nullptr, 0xB361C8, "MessageMenu::ScriptFormID"},
    // where the font manager is stored once built
    {Global, nullptr, 0xB3A6BC, "FontManager::Instance"},
    // the byte the null guard points EDI at
    {Global, nullptr, 0xB3B0A0, "Tile::GuardByte"},
    // the XML reader's record, whose first word is the template it reads
    {Global, nullptr, 0xB3B0A8, "XMLReader::Current"},
    // the host's own string that receives the text-edit menu's text
    {Global, nullptr, 0xB3B738, "TextEditMenu::ResultString"},
    // the target of the cast of a menu event handler's form to a script
    {Global, nullptr, kChoice, "TypeDescriptor::Script"},
};

// Editor 1.2.0.0: the functions reached through thunks, then the data.
inline constexpr Entry kEditor[] = {
    {Function, "EditorHost::HeapAllocate", 0x401E80, "HeapAllocate"},
    {Function, "EditorHost::HeapFree", 0x401EA0, "HeapFree"},
    {Function, "EditorHost::ComboAddItem", 0x403540, "ComboAddItem"},
    {Function, "EditorHost::ComboGetSelectedData", 0x403690, "ComboGetSelectedData"},
    {Function, "EditorHost::ComboSelectData", 0x4036E0, "ComboSelectData"},
    {Function, "EditorHost::ListViewInsertItem", 0x4038F0, "ListViewInsertItem"},
    {Function, "EditorHost::GetDlgItemFloat", 0x403F50, "GetDlgItemFloat"},
    {Function, "EditorHost::SetDlgItemFloat", 0x403FB0, "SetDlgItemFloat"},
    {Function, "EditorHost::FillSpecializationCombo", 0x442720, "FillSpecializationCombo"},
    {Function, "EditorHost::FillAttributeCombo", 0x442780, "FillAttributeCombo"},
    // the editor's own procedure of the Skill dialog
    {Function, nullptr, 0x448820, "FormDialogProc"},
    {Function, "EditorHost::GetActorValueName", 0x44F570, "GetActorValueName"},
    {Function, "EditorHost::AttributeFromComboData", 0x44F5A0, "AttributeFromComboData"},
    {Function, "EditorHost::GetSkillIndex", 0x44F610, "GetSkillIndex"},
    {Function, "EditorHost::GetChunkData", 0x487FC0, "GetChunkData"},
    {Function, "EditorHost::TESAIForm_SetTrainingSkill", 0x48C7D0, "TESAIForm_SetTrainingSkill"},
    {Function, "EditorHost::IsBuiltinFormID", 0x494D10, "IsBuiltinFormID"},
    {Function, "EditorHost::TESForm_FinishSave", 0x494FC0, "TESForm_FinishSave"},
    {Function, "EditorHost::WriteSubrecord", 0x494FE0, "WriteSubrecord"},
    {Function, "EditorHost::ResolveFormID", 0x495410, "ResolveFormID"},
    {Function, "EditorHost::BookDataCall", 0x495540, "BookDataCall"},
    {Function, "EditorHost::TESForm_SetInDialog", 0x495C20, "TESForm_SetInDialog"},
    {Function, "EditorHost::TESForm_GetFromDialog", 0x495D20, "TESForm_GetFromDialog"},
    {Function, "EditorHost::LookupFormByID", 0x495EF0, "LookupFormByID"},
    {Function, "EditorHost::TESForm_GetFile", 0x495FE0, "TESForm_GetFile"},
    {Function, "EditorHost::BookVirtualBase", 0x496400, "BookVirtualBase"},
    // the dynamic cast
    {Function, nullptr, 0x88DC0C, "DynamicCast"},

    {Global, "TESForm type descriptor", 0x9EA130, "TypeDescriptor_TESForm"},
    {Global, "NPC type descriptor", 0x9EA5C8, "TypeDescriptor_TESNPC"},
    {Global, "TESAIForm type descriptor", 0x9EDD38, "TypeDescriptor_TESAIForm"},
    {Global, "book type descriptor", 0x9EDE00, "TypeDescriptor_TESObjectBOOK"},
    // the use-value label table, two char* per built-in skill row
    {Global, nullptr, 0x9F0808, "UseValueLabels"},
    // the editor's main window handle
    {Global, nullptr, 0xA0AF20, "MainWindowHandle"},
    // the Skill dialog's window handle, 0 while it is closed
    {Global, nullptr, 0xA0B000, "SkillDialogHandle"},
    // the pointer to the data handler
    {Global, nullptr, 0xA0E064, "DataHandlerInstance"},
};

struct MenuClass {
    const char* name;
    uint32_t type;
    uint32_t vtable;
};

// The table of menu classes in its own order (sorted by name): the menu type
// each class's objects carry and the address of the class's virtual table.
inline constexpr MenuClass kMenuClasses[] = {
    {"AlchemyMenu", 1040, 0xA6B1B4},       {"AudioMenu", 1017, 0xA6B29C},
    {"BookMenu", 1026, 0xA6B334},          {"BreathMenu", 1045, 0xA6B404},
    {"ClassMenu", 1030, 0xA6B49C},         {"ContainerMenu", 1008, 0xA6B574},
    {"ControlsMenu", 1021, 0xA69FF4},      {"CreditsMenu", 1047, 0xA6B784},
    {"DialogMenu", 1009, 0xA6B88C},        {"EffectSettingMenu", 1043, 0xA6B92C},
    {"EnchantmentMenu", 1042, 0xA6BA0C},   {"GameplayMenu", 1020, 0xA6BD0C},
    {"GenericMenu", 1011, 0xA6BD9C},       {"HUDInfoMenu", 1005, 0xA6BDF4},
    {"HUDMainMenu", 1004, 0xA6BEE4},       {"HUDReticleMenu", 1006, 0xA6C004},
    {"HUDSubtitleMenu", 1010, 0xA6C0DC},   {"InventoryMenu", 1002, 0xA6C18C},
    {"LevelUpMenu", 1027, 0xA6C264},       {"LoadingMenu", 1007, 0xA6C40C},
    {"LoadMenu", 1038, 0xA6C6BC},          {"LockPickMenu", 1014, 0xA6C73C},
    {"MagicMenu", 1022, 0xA6C974},         {"MagicPopupMenu", 1024, 0xA6CA54},
    {"MainMenu", 1044, 0xA6CB1C},          {"MapMenu", 1023, 0xA6CC9C},
    {"MessageMenu", 1001, 0xA6CE5C},       {"NegotiateMenu", 1025, 0xA6CF0C},
    {"OptionsMenu", 1015, 0xA6CFAC},       {"PauseMenu", 1013, 0xA6D03C},
    {"PersuasionMenu", 1034, 0xA6D0CC},    {"QuantityMenu", 1016, 0xA6D15C},
    {"QuickKeysMenu", 1046, 0xA6D1F4},     {"RaceSexMenu", 1036, 0xA6D38C},
    {"RechargeMenu", 1049, 0xA6D45C},      {"RepairMenu", 1035, 0xA6D5B4},
    {"SaveMenu", 1039, 0xA6D624},          {"SigilStoneMenu", 1048, 0xA6D664},
    {"SkillsMenu", 1032, 0xA6D71C},        {"SleepWaitMenu", 1012, 0xA6D7C4},
    {"SpellMakingMenu", 1041, 0xA6D864},   {"SpellPurchaseMenu", 1037, 0xA6D8CC},
    {"StatsMenu", 1003, 0xA6D9DC},         {"TextEditMenu", 1051, 0xA6A04C},
    {"TrainingMenu", 1028, 0xA6DC74},      {"VideoDisplayMenu", 1019, 0xA6DCCC},
    {"VideoMenu", 1018, 0xA6A09C},
};

}  // namespace HostAddressListing
