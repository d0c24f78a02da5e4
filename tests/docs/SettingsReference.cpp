// docs/Settings.md, written from the settings as the components register them
// (the composition's registrations run through the INI manager), then the files
// and folders the program reads beside the INI file.
#include "SettingsReference.h"

#include <windows.h>

#include <sstream>
#include <vector>

#include "SettingsRegistrations.h"
#include "ini/INIManager.h"

namespace Docs {
namespace {

const char* TypeName(ZEL::INI::INISettingType type) {
    switch (type) {
        case ZEL::INI::kBool: return "0 or 1";
        case ZEL::INI::kInt: return "integer";
        case ZEL::INI::kHex: return "hexadecimal";
        case ZEL::INI::kFloat: return "number";
        case ZEL::INI::kString: return "text";
    }
    return "?";
}

// The registered settings, once per process: the manager keeps what it was given.
const std::vector<ZEL::INI::INISetting*>& Registered() {
    static const std::vector<ZEL::INI::INISetting*>& settings = [] {
        ZEL::INI::INIManager* manager = ZEL::INI::INIManager::GetSingleton();
        manager->Initialize(PluginCore::SettingsRegistrations());
        // A first start's file: the values read back are the defaults.
        DeleteFileA(manager->Path().c_str());
        return std::cref(manager->Settings());
    }();
    return settings;
}

constexpr const char* kFiles = R"md(## The log rules file

`Data\obse\Plugins\Brevint\Settings.ini` filters what the log keeps. It is an INI-like
file read line by line; without it every level of every function is logged.

- Sections: `[Game.Log]` for the game's log, `[CS.Log]` for the editor's. A section may
  stand several times; its rules are read from each, in file order. Lines before the
  first header or in other sections are ignored.
- Rules: `Print LETTERS "PATTERN"` adds the levels, `Block LETTERS "PATTERN"` removes them,
  for every function whose name the pattern is found in. Rules apply in order, later ones
  over earlier ones; a `Print` matters only after a `Block`. The keywords and letters are
  case-sensitive; any other line (a comment, a misspelt rule) is ignored.
- Level letters: `F` fatal error, `E` error, `W` warning, `M` message, `V` verbose,
  `D` debug, `A` all.
- The pattern: a regular expression (ECMAScript grammar, case-insensitive) searched in
  the logging function's qualified name, such as `ZEL::Fonts::Hooks::Initialize`; `$`
  anchors at the name's end; an empty pattern applies to every function. A pattern that
  does not compile, or is longer than 512 characters, ends the reading there (the rules
  before it stay).

Example: only errors and fatal errors of the menu functions in the game's log.

    [Game.Log]
    Block A ""
    Print EF "^ZEL::Menus::"

## The log files

Each start rewrites its log, relative to the current folder (the game's or the
editor's): `Data\obse\plugins\Brevint\Game.log` in the game, `CS.log` beside it in the
editor. It names what each start found and did; a fix that could not go in says so
there with an error line.

## The folders the program reads

- Extra strings, `Data\Menus\Strings`: every `.xml` file is read into the game's strings
  tile whenever the game sets its strings up. A file whose root tile is named `Strings`
  (in any case) adds its traits to the strings tile itself; a file with any other root
  stays below it as a section, which menu XML reaches by name:
  `<copy src="strings(MyMod)" trait="_label"/>`. The log names each file read, each
  section and each file that could not be read.
- Extra fonts, `Data\Fonts\Extra` (the setting `sExtraFontDirectory`, with
  `bAllowExtraFonts=1`): font files (`.fnt`) with their textures beside them. Each font
  that loads gets an id after the host's five and a name that menu XML can use as
  `&Name;`; `GetFontLoaded` and `GetLoadedFonts` report them.
- Prefabs, `Data\Menus\Prefabs\` under the game's folder (subfolders allowed): the XML
  files that `InsertXML` reads when its text ends in `.xml`. A name with a `..`
  component, a drive or a root is refused (0, and an error line in the log).
)md";

}  // namespace

std::string SettingsReference() {
    std::ostringstream out;
    out << "# Brevint's settings\n\n"
           "Written from the settings the components register by `reference_docs_tests` (see the "
           "README's developer part); do not edit by hand.\n\n"
           "## The INI file\n\n"
           "A first start writes `Data\\OBSE\\Plugins\\Brevint.ini` beside the game's executable, with every "
           "setting below, its default and its comment line; later starts read it. Edit a value and start "
           "again: `0` turns a `b` setting off.\n";
    std::string section;
    for (const ZEL::INI::INISetting* setting : Registered()) {
        if (setting->Section() != section) {
            section = setting->Section();
            out << "\n### [" << section << "]\n\n| key | default | kind | comment line |\n|---|---|---|---|\n";
        }
        char value[256];
        setting->ValueToString(value, sizeof value);
        out << "| `" << setting->Key() << "` | `" << value << "` | " << TypeName(setting->GetType()) << " | "
            << setting->Description() << " |\n";
    }
    out << "\n" << kFiles;
    return out.str();
}

}  // namespace Docs
