#pragma once
// The few Windows C-runtime names the text readers use, as this machine's C
// library spells them.
#include <strings.h>

inline int _stricmp(const char* a, const char* b) { return strcasecmp(a, b); }
