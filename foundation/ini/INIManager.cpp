/*
 * Keeps the process-wide list of settings and drives the load. Initialize builds the file path
 * under the game's directory and notes whether the file exists. It then runs each component's
 * registration so that their settings join the list, and either reads them all or, when the file
 * was absent, writes them all with their defaults. When any Read reports false, the file is
 * deleted and every setting is written again from its current value.
 */
#include "ini/INIManager.h"

#include <windows.h>

#include <cstdio>

#include "log/ModuleLog.h"
#include "util/Utilities.h"

namespace ZEL::INI {

INIManager* INIManager::GetSingleton() {
    // Created on first use and never deleted, so the pointer stays valid for the rest of the
    // process.
    static INIManager* instance = new INIManager;  // lives as long as the process
    return instance;
}

void INIManager::AddSetting(INISetting* setting) { settings.push_back(setting); }

void INIManager::Initialize(std::span<const SettingsRegistration> registrations) {
    iniPath = Utilities::GetOblivionDirectory() + "Data\\OBSE\\Plugins\\Brevint.ini";
    LOG(LogLevel::Message, "ZEL::INI::INIManager::Initialize", "Loading INI");
    g_log->Indent();
    LOG(LogLevel::Message, "ZEL::INI::INIManager::Initialize", "INI Path: %s", iniPath.c_str());
    if (FILE* file = std::fopen(iniPath.c_str(), "r")) {
        std::fclose(file);
    } else {
        fileMissing = true;
        LOG(LogLevel::Message, "ZEL::INI::INIManager::Initialize", "INI File not found; Creating one...");
    }

    // Registrations must run before the read or write below, because only settings already in the
    // list are touched.
    for (SettingsRegistration registerSettings : registrations) registerSettings();

    if (fileMissing)
        WriteAllSettings();
    else
        ReadAllSettings();
    g_log->Outdent();
    LOG(LogLevel::Message, "ZEL::INI::INIManager::Initialize", "Finished loading INI.");
}

void INIManager::WriteAllSettings() {
    for (INISetting* setting : settings) setting->Write(iniPath.c_str());
}

void INIManager::ReadAllSettings() {
    int failed = 0;
    for (INISetting* setting : settings)
        if (!setting->Read(iniPath.c_str())) ++failed;
    if (failed == 0) return;
    LOG(LogLevel::Message, "ZEL::INI::INIManager::ReadAllSettings", "Found a missing INISetting, resetting ini file...");
    DeleteFileA(iniPath.c_str());
    WriteAllSettings();
}

}  // namespace ZEL::INI
