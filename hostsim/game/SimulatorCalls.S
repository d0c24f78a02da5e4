/* The simulator's own band, 0x9E0000 to 0x9F0000: the jumps into its C++ that
   host code calls (HostSim_*). No site of the program lies here.
   Intel syntax; ascending addresses. */

HOST_BAND(0x9E0000)

/* The jumps into the simulator's C++ that host code calls: at fixed addresses,
   so that a call's bytes are the same in every image. */
#define HOST_SIM(name) HostSim_##name: jmp _HostFake_##name
HOST_ROUTINE(0x9E0000)
HOST_SIM(CRT_StrStr)
HOST_SIM(UI_ActiveTileNoticed)
HOST_SIM(Menu_DefaultClick)
HOST_SIM(TESAIForm_ClearList)
HOST_SIM(TESAIForm_GetTrainingSkillBody)
HOST_SIM(StatsMenu_MakeSkillItems)
HOST_SIM(StatsMenu_UpdateSkillLine)
HOST_SIM(StatsMenu_UpdateSkillList)

HOST_BAND_END(0x9F0000)
