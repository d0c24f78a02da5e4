#pragma once
// Linked tiles live as long as the process; a test that made some lets them go
// through their own slot 0 (children with their main link) so that the host heap
// balances and the next test starts without links.
#include "TileLink.h"

namespace LinkTest {
inline void ReleaseLinks() {
    for (ZEL::TileLink*& link : ZEL::TileLink::mainLinks) {
        Tile::Destroy(link);
        link = nullptr;
    }
}
}  // namespace LinkTest
