#include "XMLEntities.h"

#include <cstring>

namespace XML {
namespace {
struct Entity {
    const char* name;
    char character;
};
const Entity kEntities[] = {
    {"&newline;", '\n'}, {"&nbsp;", ' '},  {"&lt;", '<'},   {"&gt;", '>'},
    {"&quot;", '"'},     {"&amp;", '&'},   {"&apos;", '\''},
};
}  // namespace

char DecodeEntity(const char* entity) {
    if (!entity) return 0;
    for (const Entity& row : kEntities)
        if (_stricmp(entity, row.name) == 0) return row.character;
    return 0;
}
}  // namespace XML
