// The program's names in the host's XML name table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExtraTileNames.h"
#include "tiles/XMLTestSupport.h"

namespace {

using XMLTest::XMLFixture;

// Each test runs in XMLFixture, whose log_ collects the lines that LoadExtraTileTraits writes, so
// a test sees only its own call's output.
class LoadExtraTileTraits : public XMLFixture {};

TEST_F(LoadExtraTileTraits, RegistersEveryNameAndLogsEachRow) {
    ZEL::Tiles::Hooks::LoadExtraTileTraits();
    // One header line, then one tab-indented line per registered name in registration order; a
    // name with an alternative spelling logs as a single line with the alternative in parentheses.
    const std::vector<std::string> expected = {
        "Expanding tile traits....",
        "\tCode >> append",          "\tCode >> prepend",        "\tCode >> incl",
        "\tCode >> cmp",             "\tCode >> tostring",       "\tCode >> length",
        "\tCode >> active",          "\tCode >> &Scroll;",       "\tCode >> &TextEdit;",
        "\tCode >> &FocusBox;",      "\tCode >> &DragRect;",     "\tCode >> &DragHorizontal;",
        "\tCode >> &DragVertical;",  "\tCode >> focus",          "\tCode >> focussize",
        "\tCode >> rotation (rot)",  "\tCode >> rotationx (rotx)", "\tCode >> rotationy (roty)",
        "\tCode >> rotationp (rotp)", "\tCode >> ratio",         "\tCode >> animtime",
        "\tCode >> locusx",          "\tCode >> locusy",         "\tCode >> locusdepth",
        "\tCode >> locusrotation",
    };
    // Comparing whole vectors checks the count and the order together, so a name added, dropped or
    // moved fails here.
    EXPECT_EQ(log_.Lines(), expected);
}

TEST_F(LoadExtraTileTraits, BothSpellingsGiveOneCodeAndTheFullNameNamesIt) {
    ZEL::Tiles::Hooks::LoadExtraTileTraits();
    // A full name, its alternative spelling, and the code both must map to.
    struct Spelling {
        const char* name;
        const char* alternative;
        uint32_t code;
    };
    // The four pairs take consecutive codes from 4101 to 4104.
    for (const Spelling& s : {Spelling{"rotation", "rot", 4101}, {"rotationx", "rotx", 4102},
                              {"rotationy", "roty", 4103}, {"rotationp", "rotp", 4104}}) {
        EXPECT_EQ(Host::Tile::TraitNameToID(s.name), s.code) << s.name;
        EXPECT_EQ(Host::Tile::TraitNameToID(s.alternative), s.code) << s.alternative;
        EXPECT_STREQ(Host::Tile::TraitIDToName(s.code), s.name);  // registered after the alternative
    }
    // Names that look like entities, with their ampersands and semicolons, are looked up exactly
    // as written.
    for (auto [name, code] : {std::pair{"&Scroll;", 249u}, {"&FocusBox;", 250u}, {"&DragVertical;", 254u},
                              {"cmp", 2030u}, {"incl", 2031u}, {"active", 5003u}, {"locusrotation", 4108u}})
        EXPECT_EQ(Host::Tile::TraitNameToID(name), code) << name;
}

}  // namespace
