/*
 * Pins down the CSV reader and writer from single lines up to files. Text is split into fields,
 * the header maps column names to indexes, and fields are converted into the members that a record
 * type lists with CSV_MEMBERS. Writing goes the other way, and the tests read the result back to
 * show that quoting and number forms survive. A value that cannot be converted fails the whole
 * read, while a missing column leaves the member at its default.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ServiceTest.h"
#include "engine/Debug.h"
#include "kit/CsvParser.h"
#include "kit/RemoteConfigProvider.h"

namespace VantorSDK {

enum class Shape { Round, Square };
// The names an enum member is read from and written as. The specialization has to be visible
// before Piece's conversions are instantiated; a text outside the table, such as "Oval", fails the
// read.
template <>
struct CsvEnumNames<Shape> {
    static constexpr std::pair<const char*, Shape> names[] = {{"Round", Shape::Round},
                                                              {"Square", Shape::Square}};
};

}  // namespace VantorSDK

namespace kit_test {
namespace {

using VantorSDK::CsvParser;
using VantorSDK::CsvUtil;
using VantorSDK::RemoteConfigObject;
using VantorSDK::Shape;

// A record with a member of every kind the mapper converts.
struct Piece {
    std::string name;
    int count = 0;
    double weight = 0;
    bool used = false;
    Shape shape = Shape::Round;

    // The order of this list is the column order of written tables, as the expected headers below
    // show.
    CSV_MEMBERS(Piece, name, count, weight, used, shape)
};

// The log's warnings while it lives.
class Warnings {
  public:
    // The sink captures this, so the object has to stay where it was built. lines is declared
    // before sink_ and is therefore constructed before the sink can push into it.
    Warnings()
        : sink_(engine::Debug::AddSink([this](engine::LogLevel level, const std::string& line) {
              if (level >= engine::LogLevel::Warning) lines.push_back(line);
          })) {}
    ~Warnings() { engine::Debug::RemoveSink(sink_); }
    std::vector<std::string> lines;

  private:
    int sink_;
};

// A failed read and an empty table both come back as an empty vector, so tests that must tell them
// apart call LoadObjects themselves.
std::vector<RemoteConfigObject> Rows(const std::string& text, bool strict) {
    std::istringstream in(text);
    return CsvParser::LoadObjects<RemoteConfigObject>(in, strict).value_or(std::vector<RemoteConfigObject>{});
}

TEST(CsvParserTest, ALineSplitsIntoItsFieldsByTheFieldExpression) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    // The edge cases of the split: an empty field counts at the start or in the middle but not
    // after a trailing comma, so "a," gives one field. Enclosing quotes are removed but doubled
    // ones inside stay doubled, and a field of just two quotes keeps them. An unclosed quote is
    // plain text, so its comma still splits. Bytes that are not valid UTF-8 pass through.
    const std::vector<Case> cases = {
        {"a,,c", {"a", "", "c"}},
        {"a,", {"a"}},
        {"", {}},
        {",a", {"", "a"}},
        {" a , b", {" a ", " b"}},
        {"\"x,y\",z", {"x,y", "z"}},
        {"\"say \"\"hi\"\"\",2", {"say \"\"hi\"\"", "2"}},
        {"\"open,quote", {"\"open", "quote"}},
        {"\"\",x", {"\"\"", "x"}},
        {"caf\xc3\xa9,\xff", {"caf\xc3\xa9", "\xff"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(CsvParser::EnumerateCsvLine(c.line), c.fields);
    }
}

TEST(CsvParserTest, TheHeaderSkipsCommentColumnsAndTrimsNamesMatchedToMembersInAnyCase) {
    EXPECT_EQ(CsvParser::ParseHeader("#note, Key ,Value"), (VantorSDK::CsvHeader{{"Key", 1}, {"Value", 2}}));
    // Spaces inside a name go too, and the last of two equal names wins: "ab" stands at 0 and 2
    // and maps to 2.
    EXPECT_EQ(CsvParser::ParseHeader("a b,x,a b"), (VantorSDK::CsvHeader{{"ab", 2}, {"x", 1}}));
    const std::vector<RemoteConfigObject> rows = Rows("#note, Key ,Value\nx,k1,v1\n", true);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].key, "k1");
    EXPECT_EQ(rows[0].value, "v1");
}

TEST(CsvParserTest, ATableKeepsTheRecordsThatSetAMemberAndStrictModeWarnsPerMissingColumn) {
    // Mixes the line ends on purpose: CR LF, a bare CR after "k2" and a bare LF. The blank line
    // sets no member, so three records remain of four lines.
    const std::string table = "key,type,value\r\nk1,string,\"a,b;c\"\r\n\r\nk2\rnothing\n";
    {
        Warnings warnings;
        const std::vector<RemoteConfigObject> rows = Rows(table, true);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].value, "a,b;c");
        EXPECT_EQ(rows[1].key, "k2");
        EXPECT_EQ(rows[2].key, "nothing");
        // The blank line lacks every column, "k2" and "nothing" two each.
        EXPECT_EQ(warnings.lines.size(), 7u);
        // Warnings 0 to 2 belong to the blank line, so index 3 is the first one for "k2".
        EXPECT_EQ(warnings.lines[3], "CsvUtil: error parsing line 'k2': not enough fields");
    }
    Warnings loose;
    EXPECT_EQ(Rows(table, false).size(), 3u);
    EXPECT_TRUE(loose.lines.empty());
    EXPECT_TRUE(Rows("", true).empty());
    EXPECT_TRUE(Rows("unknown,columns\n1,2\n", true).empty());
}

TEST(CsvParserTest, MembersConvertInTheInvariantFormAndAValueThatDoesNotEndsTheRead) {
    // The last line has no line end and must still give a record. Spaces around a number, a plus
    // sign, an exponent and any case of true are accepted.
    std::istringstream good(
        "name,count,weight,used,shape\nbolt, +12 ,2.5,TRUE,Square\nnut,-3,1e2,false,Round");
    const auto pieces = CsvParser::LoadObjects<Piece>(good, true);
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    EXPECT_EQ((*pieces)[0].count, 12);
    EXPECT_EQ((*pieces)[0].weight, 2.5);
    EXPECT_TRUE((*pieces)[0].used);
    EXPECT_EQ((*pieces)[0].shape, Shape::Square);
    EXPECT_EQ((*pieces)[1].count, -3);
    EXPECT_EQ((*pieces)[1].weight, 100);

    // One flaw each: text after the number, a decimal comma, a word that is no boolean, an
    // unlisted enum name, and a number beyond a 32-bit int. The result is empty as a whole, with
    // no partial list.
    for (const char* bad : {"name,count\nbolt,12x", "name,weight\nbolt,\"2,5\"", "name,used\nbolt,yes",
                            "name,shape\nbolt,Oval", "name,count\nbolt,99999999999"}) {
        SCOPED_TRACE(bad);
        std::istringstream in(bad);
        EXPECT_FALSE(CsvUtil::LoadObjects<Piece>(in, true));
    }
}

TEST(CsvParserTest, RecordsAreWrittenBackQuotedWhereTheyHoldACommaOrASemicolonAndReadAgain) {
    const std::vector<Piece> pieces = {{"bolt, long", 2, 0.25, true, Shape::Square},
                                       {"nut;small", -1, 3, false, Shape::Round}};
    std::ostringstream table;
    CsvParser::SaveObjects(pieces, table);
    // Booleans are written capitalized, and no line end follows the last record, unlike
    // WriteHeader's output below.
    EXPECT_EQ(
        table.str(),
        "name,count,weight,used,shape\n\"bolt, long\",2,0.25,True,Square\n\"nut;small\",-1,3,False,Round");
    std::istringstream back(table.str());
    const auto read = CsvParser::LoadObjects<Piece>(back, true);
    ASSERT_TRUE(read && read->size() == 2);
    EXPECT_EQ((*read)[0].name, "bolt, long");
    EXPECT_EQ((*read)[1].shape, Shape::Round);

    std::ostringstream header;
    CsvParser::WriteHeader(Piece::CsvMembers(), header);
    EXPECT_EQ(header.str(), "name,count,weight,used,shape\n");

    std::ostringstream one;
    CsvParser::SaveObject(pieces[0], one);
    EXPECT_EQ(one.str(), "name,\"bolt, long\"\ncount,2\nweight,0.25\nused,True\nshape,Square");
    Piece loaded;
    // The comment line is skipped silently, " Na me " matches name once its spaces are gone, and
    // "count" without a value is skipped with a warning. The load still succeeds because other
    // members were set.
    std::istringstream keyValues("# a comment\n Na me ,washer\ncount\nweight,4\n");
    Warnings warnings;
    EXPECT_TRUE(CsvParser::LoadObject(keyValues, loaded));
    EXPECT_EQ(loaded.name, "washer");
    EXPECT_EQ(loaded.weight, 4);
    EXPECT_EQ(warnings.lines,
              (std::vector<std::string>{"CsvUtil: ignoring line 'count': not enough fields"}));
}

TEST(CsvParserTest, FilesAreWrittenWithAndWithoutTheHeaderAndReadBack) {
    engine_services_test::TempDir dir;
    const std::string file = (dir.path() / "pieces.csv").string();
    // The first call truncates and writes the header; the second relies on the default mode to add
    // its record behind the first one. Reading two records back shows that the added record starts
    // on a line of its own.
    ASSERT_TRUE(CsvParser::SaveObjects(std::vector<Piece>{{"bolt", 1, 1, true, Shape::Round}}, file,
                                       std::ios::trunc));
    ASSERT_TRUE(
        CsvParser::SaveObjectsWithoutHeader(std::vector<Piece>{{"nut", 2, 2, false, Shape::Square}}, file));
    const auto read = CsvParser::LoadObjects<Piece>(file, true);
    ASSERT_TRUE(read && read->size() == 2);
    EXPECT_EQ((*read)[1].name, "nut");

    ASSERT_TRUE(CsvParser::SaveObject(Piece{"washer", 3, 0.5, true, Shape::Round}, file, std::ios::trunc));
    Piece loaded;
    ASSERT_TRUE(CsvParser::LoadObject(file, loaded));
    EXPECT_EQ(loaded.count, 3);
    // A file that cannot be opened gives no value rather than an empty list.
    EXPECT_FALSE(CsvParser::LoadObjects<Piece>((dir.path() / "missing.csv").string(), true));
}

}  // namespace
}  // namespace kit_test
