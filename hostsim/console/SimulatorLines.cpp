/*
 * Runs the simulator's own "@" lines: a line is split into words, its first word is looked up in
 * kLines, and that entry's function runs it, which is a group's Run, the event delivery or the
 * script definition. Event lines find the open menu of a type and resolve a tile path below its
 * root with Resolve. They then call the menu's slot through MenuTables and print the recorded
 * calls that reached it, naming tiles back with PathOf. @script reads its body from the stream
 * that Run was given and registers it with FunctionScripts. Each body line later goes through
 * RunAsScriptLine, which tries these lines first and passes any other line to
 * ScriptConsole::RunLine as a line of that script.
 */
#include "console/SimulatorLines.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "console/FrameLines.h"
#include "console/ActiveTileLines.h"
#include "console/GenericMenuLines.h"
#include "console/HostLines.h"
#include "console/MenuFeatureLines.h"
#include "console/MenuFixLines.h"
#include "console/InputLines.h"
#include "console/LocalMapLines.h"
#include "console/LongRunLines.h"
#include "console/StatsMenuLines.h"
#include "console/TrainingLines.h"
#include "console/ProgressLines.h"
#include "console/ScriptConsole.h"
#include "console/StringsLines.h"
#include "console/CheckLines.h"
#include "extender/FunctionScripts.h"
#include "fakes/MenuTables.h"
#include "fakes/TileLayout.h"
#include "fakes/Tiles.h"
#include "host/HostConstants.h"

// Gives the root tile of an open menu of the type; DeliverEvent treats a null answer as no such
// menu being open.
extern "C" void* __cdecl HostFake_Menu_GetRootTileByType(uint32_t menuType);

namespace HostSim::SimulatorLines {
namespace {

using Tiles::Layout::ListNode;
using Tiles::Layout::Tile;
using Words = std::vector<std::string>;

// Words separated by blanks; "quoted text" is one word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    for (size_t i = 0; i < line.size();) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        // A word that starts with a quote runs to the next quote, and both quotes are dropped.
        // With no closing quote the rest of the line is the word, and "" gives an empty word. A
        // quote inside an unquoted word stays a plain character. Example: @openmenu "Stats Menu" 3
        // gives the words @openmenu, Stats Menu and 3.
        if (line[i] == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) end = line.size();
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return words;
}

bool Number(const std::string& word, uint32_t& out) {
    char* end = nullptr;
    // Base 0 reads 0x1F as hex and 017 as octal, and the value is cut to 32 bits, so -1 becomes
    // 0xFFFFFFFF. An empty word or one with text after the number is refused, and `out` is then
    // left unchanged.
    const long long value = std::strtoll(word.c_str(), &end, 0);
    if (word.empty() || *end) return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// Copies the child list into a vector, taking each node's data as a tile.
std::vector<Tile*> Children(const Tile* tile) {
    std::vector<Tile*> children;
    for (const ListNode* node = tile->children.head; node; node = node->next)
        children.push_back(static_cast<Tile*>(node->data));
    return children;
}

// A tile without a name compares as the empty string.
const char* NameOf(const Tile* tile) { return tile->name.data ? tile->name.data : ""; }

// name\name: the first child of that name; name#N: the Nth, counted from the head.
Tile* Resolve(Tile* root, const std::string& path) {
    Tile* tile = root;
    size_t start = 0;
    while (tile && start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        if (end == std::string::npos) end = path.size();
        std::string component = path.substr(start, end - start);
        start = end + 1;
        if (component.empty()) continue;
        int nth = 1;
        if (size_t hash = component.find('#'); hash != std::string::npos) {
            // The count after '#' is read with atoi. name#0, a negative count, or text that is not
            // a number all give a count below 1, which never reaches zero, so such a component
            // finds nothing.
            nth = std::atoi(component.c_str() + hash + 1);
            component.resize(hash);
        }
        Tile* found = nullptr;
        for (Tile* child : Children(tile))
            if (_stricmp(NameOf(child), component.c_str()) == 0 && --nth == 0) found = child;
        tile = found;
    }
    return tile;
}

// The names below the menu's root, with #N where a name is not the only one among its siblings.
std::string PathOf(const Tile* tile, const Tile* root) {
    // The walk stops at root or at a tile with no parent, so root itself gives an empty path.
    if (!tile) return "null";
    std::string path;
    for (; tile && tile != root && tile->parent; tile = tile->parent) {
        // index is the tile's 1-based place among its same-named siblings, the same numbering
        // Resolve reads back. Example: with children item, close, item, the second item gives
        // item#2, while a name that occurs once gets no #.
        int index = 0, same = 0;
        for (Tile* sibling : Children(tile->parent)) {
            if (_stricmp(NameOf(sibling), NameOf(tile)) != 0) continue;
            ++same;
            if (sibling == tile) index = same;
        }
        std::string component = NameOf(tile);
        if (same > 1) component += "#" + std::to_string(index);
        // Components are put in front as the walk climbs, so the finished path reads from the root
        // down.
        path = path.empty() ? component : component + "\\" + path;
    }
    return path;
}

bool DefineScript(const std::vector<std::string>& words, std::istream* more) {
    uint32_t formId = 0;
    // Every outcome returns true, errors included, so Run prints no "unknown simulator line" after
    // this usage message.
    if (words.size() < 2 || words[1].size() < 2 || words[1][0] != '#') {
        std::printf("[console error] @script #FORMID TYPE... then its lines and @end\n");
        return true;
    }
    // The id is read as hex after the '#' and nothing after it is checked, so text following the
    // hex digits is ignored.
    formId = static_cast<uint32_t>(std::strtoul(words[1].c_str() + 1, nullptr, 16));
    std::vector<uint8_t> types;
    // "none" adds no type, so "@script #1 none" defines a script without parameters.
    for (size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "int") types.push_back(FunctionScripts::kInt);
        else if (words[i] == "string") types.push_back(FunctionScripts::kText);
        else if (words[i] != "none") {
            std::printf("[console error] @script: unknown parameter type '%s'\n", words[i].c_str());
            return true;
        }
    }
    std::vector<std::string> body;
    // The body is read from `more` until a line whose first non-blank text begins with @end, or
    // until the stream ends. With no stream, as for a line run from a script body, the body is
    // empty. A trailing \r is dropped for CRLF files, leading blanks are cut and blank lines are
    // skipped.
    for (std::string line; more && std::getline(*more, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line.compare(first, 4, "@end") == 0) break;
        body.push_back(line.substr(first));
    }
    // The body is copied into the function. Each call runs those lines in order as lines of the
    // calling script and ignores the arguments it is passed. The empty optional is the function's
    // result.
    FunctionScripts::Define(formId, types, [body](void* script, const std::vector<FunctionScripts::Argument>&) {
        for (const std::string& line : body) RunAsScriptLine(line, script);
        return std::optional<std::string>{};
    });
    std::string shown;
    // Example: the types int and string with two body lines print "[sim] script #01000ABC (int,
    // string), 2 lines". A script with no types prints "()".
    for (uint8_t type : types) shown += std::string(shown.empty() ? "" : ", ") + (type == FunctionScripts::kInt ? "int" : "string");
    std::printf("[sim] script #%08X (%s), %zu line%s\n", formId, shown.c_str(), body.size(), body.size() == 1 ? "" : "s");
    return true;
}

// An event line's name, the slot index it passes to MenuTables::CallSlot, and whether its second
// argument is a tile.
struct EventLine {
    const char* name;
    uint32_t slot;
    bool tileArgument;  // the second word is a tile (by path)
};
constexpr uint32_t kClickSlot = 3;
// The slot numbers are passed as they stand. How many arguments each slot takes comes from
// MenuTables::PoppedBytes, not from this table.
const EventLine kEventLines[] = {{"@click", kClickSlot, true},    {"@mouseover", 4, true}, {"@drag", 8, true},
                                 {"@scroll", 10, false}, {"@update", 11, false},  {"@key", 12, false}};

std::string ShowArguments(uint32_t slot, bool tileArgument, const MenuTables::Reached& reached, const Tile* root) {
    // The slot's popped bytes divided by four give how many arguments are shown. A single argument
    // is shown unsigned. With two, both are shown signed, unless the second is a tile, which
    // PathOf names ("null" for no tile).
    switch (MenuTables::PoppedBytes(slot) / 4) {
        case 0: return "()";
        case 1: return "(" + std::to_string(reached.args[0]) + ")";
        default:
            return "(" + std::to_string(static_cast<int32_t>(reached.args[0])) + ", " +
                   (tileArgument ? PathOf(reinterpret_cast<const Tile*>(reached.args[1]), root)
                                 : std::to_string(static_cast<int32_t>(reached.args[1]))) +
                   ")";
    }
}

void DeliverEvent(const EventLine& event, const std::vector<std::string>& words) {
    uint32_t type = 0;
    // A line may hold its name, the menu type and at most one word per slot argument. Fewer words
    // are allowed, and missing arguments stay 0.
    const uint32_t wanted = 2 + MenuTables::PoppedBytes(event.slot) / 4;
    if (words.size() < 2 || !Number(words[1], type) || words.size() > wanted) {
        std::printf("[console error] %s TYPE%s\n", event.name,
                    event.tileArgument ? " PATH [WORD]" : wanted == 4 ? " WORD WORD" : wanted == 3 ? " CODE" : "");
        return;
    }
    auto* root = static_cast<Tile*>(HostFake_Menu_GetRootTileByType(type));
    void* menu = root ? root->menu : nullptr;
    if (!menu) {
        std::printf("[console error] %s: no open menu of type %u\n", event.name, type);
        return;
    }
    uint32_t args[2] = {0, 0};
    std::vector<std::string> values(words.begin() + 2, words.end());
    if (event.tileArgument) {
        // The path comes first on the line, the word after it; the slot takes (word, tile).
        Tile* tile = nullptr;
        // "-" or a missing path passes a null tile. A path that names no tile stops the event
        // before the slot is called.
        if (!values.empty() && values[0] != "-" && !(tile = Resolve(root, values[0]))) {
            std::printf("[console error] %s: no tile %s below menu %u\n", event.name, values[0].c_str(), type);
            return;
        }
        // The tile's address goes in as a 32-bit word, the slot's second argument.
        args[1] = reinterpret_cast<uint32_t>(tile);
        if (values.size() > 1) {
            // A word that is not a number leaves args[0] at 0. The same holds in the loop below
            // for the other events.
            Number(values[1], args[0]);
        } else if (event.slot == kClickSlot && tile) {
            // As the host's input does: a click passes the tile's click id (trait 4008).
            if (auto* id = static_cast<const Tiles::Layout::Value*>(Tiles::FindValue(tile, TileTrait::ClickID)))
                args[0] = static_cast<uint32_t>(static_cast<int32_t>(id->number));
        }
    } else {
        for (size_t i = 0; i < values.size(); ++i) Number(values[i], args[i]);
    }
    const MenuTables::Class* cls = MenuTables::FindClass(type);
    const char* className = cls ? cls->name : "menu";
    // The recorded calls and the trait writes are counted before the call, so only what this call
    // adds gets printed.
    const size_t before = MenuTables::Calls().size();
    const size_t writes = InputLines::WritesSoFar();
    MenuTables::CallSlot(menu, event.slot, args[0], args[1]);
    InputLines::PrintTraitWrites(writes);
    bool reached = false;
    // Each recorded call to this slot on this menu is printed, so a slot reached twice prints
    // twice. Calls on other menus or slots are skipped.
    for (size_t i = before; i < MenuTables::Calls().size(); ++i) {
        const MenuTables::Reached& r = MenuTables::Calls()[i];
        if (r.slot != event.slot || r.self != reinterpret_cast<uint32_t>(menu)) continue;
        std::printf("[host] %s %s got %s\n", className, MenuTables::SlotName(event.slot),
                    ShowArguments(event.slot, event.tileArgument, r, root).c_str());
        reached = true;
    }
    if (!reached) std::printf("[host] %s %s: the host's slot was not reached\n", className, MenuTables::SlotName(event.slot));
    std::fflush(stdout);
}

// A group's lines, each run by its group's own Run.
template <bool (*GroupRun)(const Words&)>
bool Group(const Words& words, std::istream*) {
    // Fits a group's Run to the table's signature. The stream is dropped because only @script
    // reads one.
    return GroupRun(words);
}

// Returns false only for a name missing from kEventLines, which Run then reports as unknown.
bool Event(const Words& words, std::istream*) {
    for (const EventLine& event : kEventLines) {
        if (words[0] != event.name) continue;
        DeliverEvent(event, words);
        return true;
    }
    return false;
}

bool Script(const Words& words, std::istream* more) { return DefineScript(words, more); }

// Every simulator line by name, and what runs it (`more`: where a script's body is
// read from). A name ending in '*' takes every line that begins with the rest.
// Each name stands once: a line's group is where its usage and answers are.
struct Line {
    const char* name;
    // Returns false when it does not take the line, and Run then reports the line as unknown.
    bool (*run)(const Words& words, std::istream* more);
};
// Find takes the first entry that matches, so an exact name must stand before any '*' entry that
// would also match it.
const Line kLines[] = {
    {"@script", Script},
    // console/InputLines.h
    {"@wheel", Group<InputLines::Run>},
    // the events through the host's caller of the menu's slot (above)
    {"@click", Event}, {"@mouseover", Event}, {"@drag", Event}, {"@scroll", Event}, {"@update", Event},
    {"@key", Event},
    // console/HostLines.h
    {"@ref", Group<HostLines::Run>}, {"@openmenu", Group<HostLines::Run>}, {"@bytes", Group<HostLines::Run>},
    {"@dword", Group<HostLines::Run>},
    // console/ActiveTileLines.h
    {"@closemenu", Group<ActiveTileLines::Run>}, {"@activetile", Group<ActiveTileLines::Run>},
    // console/GenericMenuLines.h
    {"@genericmenu", Group<GenericMenuLines::Run>},
    // console/MenuFixLines.h
    {"@request", Group<MenuFixLines::Run>}, {"@show", Group<MenuFixLines::Run>}, {"@tab", Group<MenuFixLines::Run>},
    {"@closetop", Group<MenuFixLines::Run>}, {"@selfopen", Group<MenuFixLines::Run>},
    {"@selfclose", Group<MenuFixLines::Run>}, {"@activate", Group<MenuFixLines::Run>},
    {"@reload", Group<MenuFixLines::Run>}, {"@destroy", Group<MenuFixLines::Run>}, {"@hide", Group<MenuFixLines::Run>},
    {"@leavemenus", Group<MenuFixLines::Run>}, {"@menus", Group<MenuFixLines::Run>},
    {"@playerbusy", Group<MenuFixLines::Run>}, {"@message", Group<MenuFixLines::Run>},
    {"@defaultduration", Group<MenuFixLines::Run>}, {"@ranks", Group<MenuFixLines::Run>},
    {"@texture", Group<MenuFixLines::Run>}, {"@effects", Group<MenuFixLines::Run>},
    {"@controls", Group<MenuFixLines::Run>}, {"@bindkey", Group<MenuFixLines::Run>}, {"@items", Group<MenuFixLines::Run>},
    {"@fits", Group<MenuFixLines::Run>}, {"@type", Group<MenuFixLines::Run>}, {"@box", Group<MenuFixLines::Run>},
    {"@textedit-done", Group<MenuFixLines::Run>}, {"@guard", Group<MenuFixLines::Run>},
    {"@forwardclick", Group<MenuFixLines::Run>},
    // console/MenuFeatureLines.h
    {"@menumode", Group<MenuFeatureLines::Run>}, {"@cursor", Group<MenuFeatureLines::Run>},
    {"@popup", Group<MenuFeatureLines::Run>}, {"@mapmenu", Group<MenuFeatureLines::Run>},
    {"@preset", Group<MenuFeatureLines::Run>},
    // console/FrameLines.h
    {"@frame", Group<FrameLines::Run>}, {"@paused", Group<FrameLines::Run>}, {"@rotator", Group<FrameLines::Run>},
    // console/StringsLines.h
    {"@reloadstrings", Group<StringsLines::Run>},
    // console/TrainingLines.h
    {"@playerskill", Group<TrainingLines::Run>}, {"@gold", Group<TrainingLines::Run>},
    {"@trainings", Group<TrainingLines::Run>}, {"@trainingmenu", Group<TrainingLines::Run>},
    // console/ProgressLines.h
    {"@useskill", Group<ProgressLines::Run>}, {"@readbook", Group<ProgressLines::Run>},
    {"@train", Group<ProgressLines::Run>}, {"@skill", Group<ProgressLines::Run>}, {"@form", Group<ProgressLines::Run>},
    {"@requirement", Group<ProgressLines::Run>}, {"@cosave", Group<ProgressLines::Run>},
    {"@addrecord", Group<ProgressLines::Run>}, {"@form", Group<ProgressLines::Run>},
    // console/LocalMapLines.h
    {"@redraws", Group<LocalMapLines::Run>},
    // console/LongRunLines.h
    {"@frames", Group<LongRunLines::Run>}, {"@memory", Group<LongRunLines::Run>},
    {"@heapmark", Group<LongRunLines::Run>}, {"@heapsince", Group<LongRunLines::Run>},
    {"@longrun", Group<LongRunLines::Run>},
    // console/CheckLines.h
    {"@tree", Group<CheckLines::Run>}, {"@heapcheck", Group<CheckLines::Run>},
    // console/StatsMenuLines.h
    {"@skillrating", Group<StatsMenuLines::Run>}, {"@failtemplate", Group<StatsMenuLines::Run>},
    {"@failarrays", Group<StatsMenuLines::Run>}, {"@heap", Group<StatsMenuLines::Run>},
    {"@unload", Group<StatsMenuLines::Run>}, {"@readtexts", Group<StatsMenuLines::Run>},
    {"@stats*", Group<StatsMenuLines::Run>},
};

const Line* Find(const std::string& name) {
    for (const Line& line : kLines) {
        const size_t length = std::strlen(line.name);
        // A name ending in '*' matches every line that starts with the text before the '*', so
        // "@stats*" takes @statslist and plain @stats alike. The length check keeps an empty name
        // from being read before its start.
        const bool prefix = length && line.name[length - 1] == '*';
        if (prefix ? name.compare(0, length - 1, line.name, length - 1) == 0 : name == line.name) return &line;
    }
    return nullptr;
}

}  // namespace

bool Run(const std::string& line, std::istream* more) {
    const Words words = SplitWords(line);
    // A line that does not start with '@' returns false, so the caller runs it as a command.
    if (words.empty() || words[0].empty() || words[0][0] != '@') return false;
    // The line is echoed before it runs, so its output follows it.
    std::printf("> %s\n", line.c_str());
    if (const Line* found = Find(words[0]); found && found->run(words, more)) return true;
    // A line starting with '@' is always taken, even when it is unknown or its group refuses it,
    // so it never reaches the command console.
    std::printf("[console error] unknown simulator line '%s'\n", words[0].c_str());
    return true;
}

void* ResolveTile(void* root, const std::string& path) { return Resolve(static_cast<Tile*>(root), path); }

void RunAsScriptLine(const std::string& line, void* script) {
    // Simulator lines run here with no stream, so an @script inside a body defines an empty body.
    // Any other line runs as a line of `script`, not in console mode.
    if (Run(line, nullptr)) return;
    ScriptConsole::RunLine(line, false, script);
}

}  // namespace HostSim::SimulatorLines
