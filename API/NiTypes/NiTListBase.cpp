/*
 * Ends the process whenever a list table's pure slot is called.
 */
#include "NiTypes/NiTListBase.h"

#include <cstdio>
#include <cstdlib>

namespace NiTypes {

// Prints to stderr first, then aborts; the function never returns to its caller.
void PureSlotCalled() {
    std::fputs("pure virtual slot of a host list called\n", stderr);
    std::abort();
}

}  // namespace NiTypes
