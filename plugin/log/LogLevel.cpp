/*
 * Translates between log level bits and both their display names and the letters of the rules
 * file.
 */
#include "log/LogLevel.h"

namespace LogLevel {

const char* NameOf(uint32_t levels) {
    static const struct {
        uint32_t bit;
        const char* name;
    } kNames[] = {{Fatal, "Fatal Error"}, {Error, "Error"},       {Warning, "Warning"},
                  {Message, "Message"},   {Verbose, "Verbose Msg"}, {Debug, "Debug Msg"}};
    // Entries are checked from Fatal up, so the lowest set bit wins: levels 0x0A (Error and
    // Message) gives "Error".
    for (const auto& entry : kNames)
        if (levels & entry.bit) return entry.name;
    return "";
}

uint32_t FromLetter(char letter) {
    // Only capital letters match; 'f' gives 0 and adds no bits.
    switch (letter) {
        case 'F': return Fatal;
        case 'E': return Error;
        case 'W': return Warning;
        case 'M': return Message;
        case 'V': return Verbose;
        case 'D': return Debug;
        case 'A': return All;
        default: return 0;
    }
}

}  // namespace LogLevel
