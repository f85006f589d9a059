/*
 * Checks the generated-table templates on two tiny tables instead of the game's own. The cell and
 * row tests build probeRow objects directly from text; the lookup tests go through the shared
 * probe instance; the last test makes two threads race to build the broken table. Failures are
 * observed through LogCapture, which has to exist before the call whose errors it should see.
 * Since probe::Instance() is one object for the whole run, a test that changes it has to put the
 * old values back.
 */
#include "tables/GeneratedTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <latch>
#include <limits>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "tables/RowSource.h"
#include "tables/TableRow.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

// A small row class with one column of each kind, built through the same template as the game's tables.
class probeRow : public TableRow<probeRow, 3> {
public:
    // The members' initialisers run before this body, so a cell that ConvertCells cannot convert
    // leaves its field at 0.
    probeRow(std::string_view /*rowName*/, const Cells& cells) { ConvertCells(cells); }
    static const std::array<TableColumn<probeRow>, 3>& ColumnList();

    int32_t _hp = 0;
    float _rate = 0.0f;
    std::string _name;
};

// The order here is the order of the cells in a row. Lookups use the text name ("hp"), while
// conversion errors name the member ("_hp").
constexpr std::array<TableColumn<probeRow>, 3> kProbeColumns{{
    {"hp", &probeRow::_hp},
    {"rate", &probeRow::_rate},
    {"name", &probeRow::_name},
}};

const std::array<TableColumn<probeRow>, 3>& probeRow::ColumnList() {
    return kProbeColumns;
}

constexpr RowSource<3> kProbeRows[] = {
    MakeRowSource<3>("Probe_00", "10", "0.5", "a"), MakeRowSource<3>("Probe_01", "11", "1", "b"),
    MakeRowSource<3>("Probe_02", "12", "1.5", "c"), MakeRowSource<3>("Probe_03", "13", "2", "d"),
    MakeRowSource<3>("Probe_04", "14", "2.5", "e"), MakeRowSource<3>("Probe_05", "15", "3", "f"),
};

class probe : public GeneratedTable<probe, probeRow> {
public:
    // An id is a row's position, so the enumerators must stay in the order of kProbeRows: Probe_03
    // is 3 and finds Rows[3].
    enum class rowIds : int32_t { Probe_00, Probe_01, Probe_02, Probe_03, Probe_04, Probe_05 };

private:
    // The constructor is private, so TableHolder needs friendship to create the single instance.
    friend class TableHolder<probe>;
    probe() : GeneratedTable(kProbeRows) {}
};

// Cells that fail, read for the first time only by the build-once test.
constexpr RowSource<3> kBrokenRows[] = {
    MakeRowSource<3>("Broken_0", "x", "1", "a"),
    MakeRowSource<3>("Broken_1", "z", "y", "b"),
};

class broken : public GeneratedTable<broken, probeRow> {
public:
    enum class rowIds : int32_t { Broken_0, Broken_1 };
    // Raised by the constructor, so it shows how many times the table was built.
    static inline int builds = 0;

private:
    friend class TableHolder<broken>;
    broken() : GeneratedTable(kBrokenRows) { ++builds; }
};

std::vector<std::string> Errors(const LogCapture& capture) {
    return capture.Texts(LogLevel::Error);
}

// Gives a braced list a concrete type, which the conditional expressions and the comparison macros
// below need.
std::vector<std::string> Lines(std::initializer_list<std::string> lines) {
    return lines;
}

struct IntCellCase {
    const char* cell;
    int32_t expected;
    // Tells a cell that failed from one that really holds 0, since both leave the field at 0.
    bool fails;
};

// Accepted forms include thousands separators, parentheses or a trailing minus for negatives, and
// decimals or exponents whose value is whole: "1.5e3" gives 1500, but "15.5" fails. "2147483648"
// is one above the int32 maximum and fails instead of wrapping.
TEST(GeneratedTableCells, IntCellsConvertOrLogAndKeepZero) {
    const IntCellCase cases[] = {
        {"15", 15, false},  {" 15 ", 15, false}, {"15.0", 15, false},    {"1,500", 1500, false},
        {"(5)", -5, false}, {"5-", -5, false},   {"1.5e3", 1500, false}, {"-2147483648", INT32_MIN, false},
        {"", 0, true},      {"15.5", 0, true},   {"0x0F", 0, true},      {"2147483648", 0, true},
        {" 7x ", 0, true},  {"abc", 0, true},    {"--1", 0, true},
    };
    for (const IntCellCase& c : cases) {
        // A new capture for each case keeps the errors of earlier cells out of the comparison.
        LogCapture capture;
        const probeRow row("Probe", {c.cell, "0", "n"});
        EXPECT_EQ(row._hp, c.expected) << "cell [" << c.cell << "]";
        // The message quotes the cell untrimmed, so " 7x " keeps its blanks.
        const auto expectedLines =
            c.fails ? Lines({"Failed To Convert _hp string: " + std::string(c.cell) + " to int"}) : Lines({});
        EXPECT_EQ(Errors(capture), expectedLines) << "cell [" << c.cell << "]";
    }
}

TEST(GeneratedTableCells, EmptyIntCellLogsTwoBlanksBeforeTo) {
    LogCapture capture;
    const probeRow row("Probe", {"", "0", "n"});
    EXPECT_EQ(Errors(capture), Lines({"Failed To Convert _hp string:  to int"}));
}

struct FloatCellCase {
    const char* cell;
    float expected;
    bool fails;
};

// Only the spelled-out word gives infinity: "1e39" lies beyond the float range (about 3.4e38) and
// counts as a failure that leaves 0.
TEST(GeneratedTableCells, FloatCellsConvertOrLogAndKeepZero) {
    const float infinity = std::numeric_limits<float>::infinity();
    const FloatCellCase cases[] = {
        {"1e-3", 0.001f, false},
        {"0.05", 0.05f, false},
        {" 2.5\t", 2.5f, false},
        {"Infinity", infinity, false},
        {"-Infinity", -infinity, false},
        {"1e39", 0.0f, true},
        {"-1e39", 0.0f, true},
        {"abc", 0.0f, true},
        {"", 0.0f, true},
    };
    for (const FloatCellCase& c : cases) {
        LogCapture capture;
        const probeRow row("Probe", {"0", c.cell, "n"});
        EXPECT_EQ(row._rate, c.expected) << "cell [" << c.cell << "]";
        const auto expectedLines =
            c.fails ? Lines({"Failed To Convert _rate string: " + std::string(c.cell) + " to float"})
                    : Lines({});
        EXPECT_EQ(Errors(capture), expectedLines) << "cell [" << c.cell << "]";
    }
    // NaN never equals itself, so it cannot go through the EXPECT_EQ in the loop.
    const probeRow nan("Probe", {"0", " NaN ", "n"});
    EXPECT_TRUE(std::isnan(nan._rate));
}

// Trimming covers the ideographic space, no-break space, em space and line separator, but only at
// the ends: the no-break space between x and y stays.
TEST(GeneratedTableCells, StringCellsLoseSurroundingUnicodeWhiteSpace) {
    const std::pair<const char*, const char*> cases[] = {
        {"  Ab c \t", "Ab c"},    {"\u3000\u00A0이름\u2003\n", "이름"}, {"", ""}, {" \u2028 ", ""},
        {"x\u00A0y", "x\u00A0y"},
    };
    for (const auto& [cell, expected] : cases) {
        LogCapture capture;
        const probeRow row("Probe", {"0", "0", cell});
        EXPECT_EQ(row._name, expected);
        // The text accessor returns the trimmed text too, not the raw cell.
        EXPECT_EQ(row.GetStringData("name"), expected);
        EXPECT_TRUE(Errors(capture).empty());
    }
}

// A bad cell does not stop the conversion of those after it: both number columns fail, yet the
// name is still trimmed and stored.
TEST(GeneratedTableCells, FailedCellsAreLoggedInColumnOrderAndTheRowStillBuilds) {
    LogCapture capture;
    const probeRow row("Probe", {"bad", "worse", " kept "});
    EXPECT_EQ(Errors(capture), Lines({"Failed To Convert _hp string: bad to int",
                                      "Failed To Convert _rate string: worse to float"}));
    EXPECT_EQ(row._hp, 0);
    EXPECT_EQ(row._rate, 0.0f);
    EXPECT_EQ(row._name, "kept");
}

// An index outside 0 to 2 or an unknown column gives an empty string and not an error. Column
// names match exactly: other case, a trailing blank or the member name "_hp" finds nothing.
TEST(GeneratedTableRow, TextAccessorsGiveCellsByIndexAndExactColumnName) {
    const probeRow row("Probe", {"-15", "0.05", "Ab"});
    EXPECT_EQ(probeRow::Length, 3);
    EXPECT_EQ(row.GetStringDataByIndex(0), "-15");
    EXPECT_EQ(row.GetStringDataByIndex(1), "0.05");
    EXPECT_EQ(row[2], "Ab");
    EXPECT_EQ(row[-1], "");
    EXPECT_EQ(row.GetStringDataByIndex(-1), "");
    EXPECT_EQ(row.GetStringDataByIndex(row.Length), "");
    EXPECT_EQ(row.GetStringData("hp"), "-15");
    EXPECT_EQ(row.GetStringData("rate"), "0.05");
    for (const char* other : {"HP", "_hp", "hp ", "", "rates"}) {
        EXPECT_EQ(row.GetStringData(other), "") << other;
    }
    const IGenRow& generic = row;
    EXPECT_EQ(generic.GetStringData("name"), "Ab");
}

// Numbers are printed from the converted value, not from the cell's text, so "0.00001" comes out
// as 1E-05.
TEST(GeneratedTableRow, ToStringListsEveryColumnAndEndsWithABlank) {
    EXPECT_EQ(probeRow("Probe", {"15", "0.05", "Ab"}).ToString(), "{hp : 15} {rate : 0.05} {name : Ab} ");
    EXPECT_EQ(probeRow("Probe", {"0", "0.00001", ""}).ToString(), "{hp : 0} {rate : 1E-05} {name : } ");
}

struct NameLookupCase {
    const char* text;
    // Empty when the lookup has to fail.
    std::optional<std::size_t> row;
};

// Text is trimmed, then taken as an exact row name or as a number giving the position, so "+5"
// finds row 5 and "-0" row 0. "6" is one past the last row and fails, as do other letter case,
// trailing characters and a number too large for any id.
TEST(GeneratedTableLookup, ByNameTakesExactNamesAndPositions) {
    const NameLookupCase cases[] = {
        {"Probe_05", 5},
        {"  Probe_05\t", 5},
        {"\u3000Probe_02", 2},
        {"5", 5},
        {"+5", 5},
        {" 5 ", 5},
        {"-0", 0},
        {"0", 0},
        {"probe_05", {}},
        {"Probe_06", {}},
        {"6", {}},
        {"-1", {}},
        {"", {}},
        {"   ", {}},
        {"5x", {}},
        {"Probe_05x", {}},
        {"99999999999999999999", {}},
        {"Probe_00, Probe_01", {}},
    };
    probe& table = probe::Instance();
    for (const NameLookupCase& c : cases) {
        LogCapture capture;
        probeRow* const row = table.GetRow(c.text);
        IGenRow* const generic = table.GetGenRow(c.text);
        if (c.row) {
            EXPECT_EQ(row, &table.Rows[*c.row]) << "[" << c.text << "]";
            EXPECT_EQ(generic, &table.Rows[*c.row]) << "[" << c.text << "]";
            EXPECT_TRUE(Errors(capture).empty());
        } else {
            EXPECT_EQ(row, nullptr) << "[" << c.text << "]";
            EXPECT_EQ(generic, nullptr) << "[" << c.text << "]";
            const std::string line = std::string(c.text) + " is not a member of the rowIds enumeration.";
            // The line is expected twice because GetRow and GetGenRow each log the miss.
            EXPECT_EQ(Errors(capture), Lines({line, line}));
        }
    }
}

TEST(GeneratedTableLookup, ByIdGivesTheRowAtThatPositionOrLogsTheId) {
    probe& table = probe::Instance();
    EXPECT_EQ(table.GetRow(probe::rowIds::Probe_00), &table.Rows[0]);
    EXPECT_EQ(table.GetRow(probe::rowIds::Probe_05), &table.Rows[5]);
    EXPECT_EQ(table.GetGenRow(probe::rowIds::Probe_03), &table.Rows[3]);
    // The enum has int32_t as its fixed underlying type, so casting these values is well defined
    // even though no enumerator has them.
    for (const int32_t id : {6, -1, 1000}) {
        LogCapture capture;
        EXPECT_EQ(table.GetRow(static_cast<probe::rowIds>(id)), nullptr);
        EXPECT_EQ(table.GetGenRow(static_cast<probe::rowIds>(id)), nullptr);
        const std::vector<std::string> lines = Errors(capture);
        // Asserted, not expected, because lines[0] is read next.
        ASSERT_EQ(lines.size(), 2u);
        // rfind with position 0 matches only at the start, so this checks the prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(lines[0].rfind(std::to_string(id) + " not found: ", 0), 0u) << lines[0];
    }
}

TEST(GeneratedTableLookup, TableHoldsNamesAndRowsInOrderAndLookupsShareRowObjects) {
    probe& table = probe::Instance();
    ASSERT_EQ(table.rowNames.size(), 6u);
    ASSERT_EQ(table.Rows.size(), 6u);
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        EXPECT_EQ(table.rowNames[i], kProbeRows[i].name);
        // The probe's hp cells run from 10 to 15, so the row at position 4 must hold 14.
        EXPECT_EQ(table.Rows[i]._hp, static_cast<int32_t>(10 + i));
    }
    // A reader that writes into a row is seen by every later reader.
    probeRow* const row = table.GetRow("Probe_04");
    row->_hp = 99;
    EXPECT_EQ(table.GetRow(probe::rowIds::Probe_04)->_hp, 99);
    // Puts back the value from kProbeRows, as the instance is shared with the other tests.
    row->_hp = 14;
    // Changing the public name list does not change what a name finds.
    table.rowNames[1] = "Renamed";
    EXPECT_EQ(table.GetRow("Probe_01"), &table.Rows[1]);
    table.rowNames[1] = "Probe_01";
}

// This relies on nothing else touching broken::Instance() earlier in the run; otherwise the errors
// would be logged before the capture exists and the race would not be a first read.
TEST(GeneratedTableInstance, IsBuiltOnceUnderConcurrentFirstReadsAndLogsFailuresInRowOrder) {
    LogCapture capture;
    // Neither thread passes the latch until both have arrived, which brings their first reads
    // close together.
    std::latch start(2);
    broken* seen[2] = {nullptr, nullptr};
    std::vector<std::jthread> readers;
    for (int i = 0; i < 2; ++i) {
        readers.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[i] = &broken::Instance();
        });
    }
    // Destroying the jthreads joins them, so seen is fully written before it is read below.
    readers.clear();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(&broken::Instance(), seen[0]);
    EXPECT_EQ(broken::builds, 1);
    // Rows convert one after the other, each in column order: x from the first row, then z and y
    // from the second. A second build would repeat these lines.
    EXPECT_EQ(Errors(capture),
              Lines({"Failed To Convert _hp string: x to int", "Failed To Convert _hp string: z to int",
                     "Failed To Convert _rate string: y to float"}));
    ASSERT_EQ(seen[0]->Rows.size(), 2u);
    // The second row lost both its numbers but still kept its name.
    EXPECT_EQ(seen[0]->Rows[1]._name, "b");
}

}  // namespace
