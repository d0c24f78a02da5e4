#pragma once
// The execute function of a menu command whose worker takes the command's
// arguments: nothing the worker throws reaches the script engine, and every
// command answers true.
#include "commands/CommandArgs.h"

#define MENU_COMMAND_EXECUTE(name)                    \
    bool __cdecl Cmd_##name##_Execute(COMMAND_ARGS) { \
        try {                                         \
            name(COMMAND_ARGS_FROM_EXECUTE);          \
        } catch (...) {                               \
        }                                             \
        return true;                                  \
    }
