// corecalc-cli without the process: its argument and CSV parsing, its names
// of shapes, its texts against what the windows show, its exit statuses and
// messages, and input meant to break it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/effective_parameters.hpp"
#include "tests/calculators/fixed_shape_choice.hpp"
#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/csv.hpp"
#include "cli/json.hpp"
#include "cli/messages.hpp"
#include "cli/run.hpp"
#include "tests/cli/cli_runner.hpp"
#include "cli/shape_names.hpp"
#include "cli/standard_sizes.hpp"
#include "standard_cores/family_checks.hpp"
#include "numbers/number_text.hpp"
#include "tests/shapes/worked_rows.hpp"
#include "standard_cores/fills.hpp"

using namespace corecalc;
using namespace corecalc::cli;
using corecalc::testing::kWorkedRows;
using corecalc::testing::WorkedRow;

namespace {

// A float as the shortest text that reads back to it.
std::string Text(float x) {
    // The shortest text of a float is far below 32 characters, so the error code of to_chars goes
    // unread. No terminator is written, which is why the end pointer bounds the string.
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

// The shape's word is left to the caller, so that one row can be run under each of the shape's
// names with the same dimensions.
std::vector<std::string> ShapeWords(const WorkedRow& row, std::string shape_word) {
    std::vector<std::string> words = {"shape", std::move(shape_word)};
    for (const float field : row.fields) words.push_back(Text(field));
    return words;
}

// The window's labels for a computation: the ResultText of each figure.
std::string ClassicJson(const EffectiveParameters& p) {
    // The member is built as it stands in the output, key order and quotes included, so one search
    // pins all four figures. They are JSON strings, because the window's rounded labels are what
    // is compared.
    return "\"classic\":{\"Ae\":\"" + ResultText(p.ae) + "\",\"Le\":\"" + ResultText(p.le) + "\",\"Ve\":\"" +
           ResultText(p.ve) + "\",\"C1\":\"" + ResultText(p.c1) + "\"}";
}

// Counts line breaks, not lines: a message without its final break counts 0, so an expected count
// of 1 also asks for that break.
int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// ---- the texts of the windows

TEST(CliTexts, EveryWorkedRowShowsTheWindowsLabels) {
    for (const WorkedRow& row : kWorkedRows) {
        const ShapeEntry& entry = CatalogueEntry(row.shape);
        SCOPED_TRACE(std::string(entry.english_name));
        // The expected figures come from the row's floats, while the command gets them as text.
        // Text() writes each float so that it reads back unchanged, hence both sides start from
        // equal dimensions.
        const EffectiveParameters window = ShapeEffectiveParameters(row.shape, row.fields);

        std::vector<std::string> words = ShapeWords(row, std::string(entry.english_name));
        words.push_back("--format=json");
        const Outcome json = RunCli(words);
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_NE(json.out.find(ClassicJson(window)), std::string::npos) << json.out;
        EXPECT_EQ(json.err, "");

        // Text and CSV show the same four texts.
        const Outcome text = RunCli(ShapeWords(row, std::to_string(static_cast<int>(row.shape))));
        // The shape goes by its number here and by its English name in the JSON and CSV runs, so
        // both ways of naming it reach the calculation.
        ASSERT_EQ(text.status, 0);
        for (const float figure : {window.ae, window.le, window.ve, window.c1}) {
            // The three spaces stand for the gap between columns. Without them a figure such as
            // 7.5 would also be found inside 17.5.
            EXPECT_NE(text.out.find("   " + ResultText(figure)), std::string::npos) << text.out;
        }
        // The last word is the format option. It is replaced, not followed by another, because a
        // second --format is refused as given twice.
        words.back() = "--format=csv";
        const Outcome csv = RunCli(words);
        ASSERT_EQ(csv.status, 0);
        // The commas at both ends keep a figure from matching part of a longer number, and the
        // single search fixes the order Ae, Le, Ve, C1.
        EXPECT_NE(csv.out.find("," + ResultText(window.ae) + "," + ResultText(window.le) + "," + ResultText(window.ve) +
                               "," + ResultText(window.c1) + ","),
                  std::string::npos)
            << csv.out;
    }
}

TEST(CliTexts, DimensionsAreReadAsTheWindowReadsItsFields) {
    // The texts go to the windows' own step unchanged: spaces, signs,
    // exponents and more digits than a float holds give the window's result.
    const std::vector<std::string> texts = {" 40 ", "+28", "1.2e1", "20.000000001", "10.", "17"};
    const EffectiveParameters window =
        CalculateEffectiveParameters(FixedShapeChoice(1), std::vector<std::string>(texts));
    // Here the option comes before the command and the shape goes by its full chooser caption, so
    // neither the option's place nor the Chinese suffix may change the result.
    std::vector<std::string> words = {"--format", "json", "shape", "EE,EF型"};
    words.insert(words.end(), texts.begin(), texts.end());
    const Outcome run = RunCli(words);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find(ClassicJson(window)), std::string::npos) << run.out;
    // The fields are echoed as they were typed: " 40 " keeps its spaces and "+28" its sign, though
    // both were read as numbers.
    EXPECT_NE(run.out.find(R"("fields":{"A":" 40 ","B":"+28","C":"1.2e1")"), std::string::npos) << run.out;

    // A negative dimension is a value: O with C = -3 has a negative Ae.
    const Outcome negative = RunCli({"shape", "3", "10", "5", "-3", "--format", "json"});
    // The word -3 begins with a dash, yet it has to arrive as a dimension and not be refused as an
    // unknown option. With 10, 5 and 3 the area is 7.5, and the sign of C carries through to -7.5.
    ASSERT_EQ(negative.status, 0) << negative.err;
    EXPECT_NE(negative.out.find(R"("Ae":"-7.5")"), std::string::npos) << negative.out;
}

TEST(CliTexts, IecFiguresInFullPrecisionAndSevenDigits) {
    const std::vector<float> fields = {40, 28, 12, 20, 10, 17};
    // Without a construction for this shape there is nothing to compare, so the test is skipped.
    // With one, missing figures are a failure, which the assertion below reports.
    if (!iec60205::HasShapeFigures(CoreShape::EeEf)) GTEST_SKIP() << "no IEC construction for EE,EF";
    const std::optional<iec60205::Figures> figures = iec60205::ShapeFigures(CoreShape::EeEf, fields);
    ASSERT_TRUE(figures);
    const std::vector<std::string> words = {"shape", "1", "40", "28", "12", "20", "10", "17"};

    std::vector<std::string> json_words = words;
    json_words.push_back("--format=json");
    const std::string json = RunCli(json_words).out;
    for (const auto& [key, value] : {std::pair{"Ae", figures->ae},
                                     {"le", figures->le},
                                     {"Ve", figures->ve},
                                     {"C1", figures->c1},
                                     {"Amin", figures->amin}}) {
        // The search starts at the iec60205 member because the classic member has keys such as Ae
        // as well. If iec60205 is absent, the inner search gives npos and the outer one, starting
        // there, finds nothing either.
        const std::size_t at = json.find(std::string("\"") + key + "\":", json.find("\"iec60205\""));
        ASSERT_NE(at, std::string::npos) << key;
        double read = 0;
        // Steps over the key, its two quotes and the colon: for Ae that is 2 + 3 = 5 characters. A
        // value that is not a number, such as null, leaves read at 0 and shows up in the
        // comparison.
        std::from_chars(json.data() + at + std::strlen(key) + 3, json.data() + json.size(), read);
        EXPECT_EQ(read, value) << key << " reads back to the same double";
    }
    const std::string text = RunCli(words).out;
    // The text output gives the figure through PlainDecimalText, so it is compared with that text
    // and not with the full double.
    EXPECT_NE(text.find("   " + PlainDecimalText(figures->ve)), std::string::npos) << text;
}

// ---- names of shapes

TEST(CliShapeNames, NumberCaptionAndEnglishName) {
    for (const ShapeEntry& entry : Catalogue()) {
        SCOPED_TRACE(std::string(entry.english_name));
        std::string_view bare = entry.chooser_caption;
        // remove_suffix counts bytes, and this one character takes several in UTF-8, so the length
        // is taken from the literal.
        if (bare.ends_with("型")) bare.remove_suffix(std::string_view("型").size());
        const std::string number = std::to_string(static_cast<int>(entry.shape));
        for (const std::string_view word :
             {std::string_view(number), entry.chooser_caption, bare, entry.english_name}) {
            EXPECT_EQ(FindShape(word), entry.shape) << word;
        }
    }
    // Case and the space before a digit do not count, and a number may have spaces around it or a
    // leading zero. One suffix is dropped, not two. A name cut short finds nothing: EFD is refused
    // although EFD2 is a shape, and so is a bare RM.
    const std::pair<const char*, std::optional<CoreShape>> kCases[] = {
        {"罐型 1", CoreShape::PotCore1},
        {"GU 1", CoreShape::PotCore1},
        {"Gu 1", CoreShape::PotCore1},
        {"GU2", CoreShape::PotCore2},
        {"罐型2", CoreShape::PotCore2},
        {"rm1", CoreShape::Rm1},
        {"ee,ef", CoreShape::EeEf},
        {"EFD2", CoreShape::Efd2},
        {" 5 ", CoreShape::EcEtd},
        {"05", CoreShape::EcEtd},
        {"0", std::nullopt},
        {"99", std::nullopt},
        {"", std::nullopt},
        {"型", std::nullopt},
        {"EE", std::nullopt},
        {"EFD", std::nullopt},
        {"1.0", std::nullopt},
        {"RM", std::nullopt},
        {"EE,EF型型", std::nullopt},
    };
    for (const auto& [word, shape] : kCases) EXPECT_EQ(FindShape(word), shape) << word;
    // This bound moves with the catalogue, so a shape added at the end does not break the check.
    EXPECT_EQ(FindShape(std::to_string(kShapeCount + 1)), std::nullopt);  // one past the last
}

// ---- arguments

TEST(CliArguments, OptionsOperandsAndTheirEnd) {
    // Options may precede the command. The words -5 and -.5 are negative numbers and a lone dash
    // is an operand too, so a leading dash alone does not make an option.
    const Arguments a =
        ParseArguments(std::vector<std::string_view>{"--format", "csv", "shape", "3", "-5", "-.5", "-"});
    EXPECT_EQ(a.command, Command::Shape);
    EXPECT_EQ(a.format, Format::Csv);
    EXPECT_EQ(a.operands, (std::vector<std::string>{"3", "-5", "-.5", "-"}));

    // The first double dash ends the options and is dropped. What follows is kept as it stands,
    // even --format and a second double dash, so the format remains unset.
    const Arguments b = ParseArguments(std::vector<std::string_view>{"shape", "--", "--format", "-x", "--"});
    EXPECT_EQ(b.format, std::nullopt);
    EXPECT_EQ(b.operands, (std::vector<std::string>{"--format", "-x", "--"}));

    const Arguments c = ParseArguments(std::vector<std::string_view>{"list", "--format=json"});
    EXPECT_EQ(c.command, Command::List);
    EXPECT_EQ(c.format, Format::Json);
    EXPECT_TRUE(c.operands.empty());

    // --help and --version need no command, and win over a wrong one.
    EXPECT_TRUE(ParseArguments(std::vector<std::string_view>{"nonsense", "--help"}).help);
    EXPECT_TRUE(ParseArguments(std::vector<std::string_view>{"--version"}).version);
}

TEST(CliArguments, BadWordsAreNamed) {
    // Each message is a part of the expected text, so wording around it may change. The cases
    // cover a missing command, unknown words, an option without its value, and too few or too many
    // operands.
    const std::pair<std::vector<std::string_view>, const char*> kCases[] = {
        {{}, "no command"},
        {{"shapes", "1"}, "unknown command \"shapes\""},
        {{"shape", "1", "-x"}, "unknown option \"-x\""},
        {{"--formats=csv", "list"}, "unknown option \"--formats=csv\""},
        {{"list", "--format"}, "--format needs a value"},
        {{"list", "--format", "xml"}, "unknown format \"xml\""},
        {{"list", "--format="}, "unknown format \"\""},
        {{"shape"}, "too few arguments for shape"},
        {{"core"}, "too few arguments for core"},
        {{"core", "E 42/21/15", "E 42/15"}, "too many arguments for core"},
        {{"list", "e", "etd"}, "too many arguments for list"},
        {{"batch", "a.csv", "b.csv"}, "too many arguments for batch"},
    };
    for (const auto& [words, message] : kCases) {
        try {
            // Bad words are reported by throwing. Reaching the next statement means they were
            // accepted, and an exception of another type is not caught here and fails the test.
            ParseArguments(words);
            ADD_FAILURE() << message;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// ---- statuses and messages

TEST(CliErrors, OneLineOnStderrNothingOnStdout) {
    // A word of 1,048,576 characters, for the check below that a message does not grow with the
    // word it quotes.
    const std::string huge(1 << 20, 'x');
    // The explicit length keeps the zero byte and the z behind it; built from a plain C string,
    // the text would end at the zero.
    const std::string binary("\x01\xff\xfe\"\\\n\0z", 8);
    // Status 2 is input that cannot be taken as a request, and 1 is a request whose calculation
    // fails. So 1e39, beyond the largest float of about 3.4e38, gives 2, while 3e38 and -3e38 each
    // fit a float and fail later, with 1. The number 24 in the first case has to stay above the
    // last shape of the catalogue.
    const struct {
        std::vector<std::string> words;
        int status;
        const char* message;
    } kCases[] = {
        {{"shape", "24", "1", "2", "3"}, 2, "unknown shape \"24\""},
        {{"shape", "EE,EF", "40", "28"}, 2, "EE,EF takes 6 dimensions (A B C D E F), not 2"},
        {{"shape", "O", "10", "5", "3", "4"}, 2, "O takes 3 dimensions (A B C), not 4"},
        {{"shape", "O", "10", "abc", "3"}, 2, "dimension B of O: \"abc\" is not a number"},
        {{"shape", "O", "10", "5", ""}, 2, "dimension C of O: \"\" is not a number"},
        {{"shape", "O", "1e39", "5", "3"}, 2, "dimension A of O: \"1e39\" is not a number"},
        {{"shape", "O", "10", "5", "1,5"}, 2, "dimension C of O: \"1,5\" is not a number"},
        {{"shape", "EE,EF", "0", "0", "0", "0", "0", "0"}, 1, "the calculation of EE,EF fails"},
        {{"shape", "O", "3e38", "-3e38", "3"}, 1, "the calculation of O fails"},
        {{"shape", huge, "1"}, 2, "unknown shape \"xxxx"},
        {{"shape", binary, "1"}, 2, R"(unknown shape "\x01\xFF\xFE\"\\\x0A\x00z")"},
        {{"core", "no such core 1/2/3"}, 2, "unknown core size \"no such core 1/2/3\""},
        {{"list", "no-such-family"}, 2, "no standard sizes of the family \"no-such-family\""},
        {{"batch", "/nonexistent/rows.csv"}, 2, "cannot read the file \"/nonexistent/rows.csv\""},
        {{"batch", "/"}, 2, "cannot read the file \"/\": it is a directory"},
        {{"--format", "yaml", "list"}, 2, "unknown format \"yaml\""},
        // A doubled --format is bad input like any doubled option, whichever
        // of its spellings and values.
        {{"--format", "json", "--format=csv", "list"}, 2, "--format is given twice"},
        {{"--format=json", "list", "--format", "json"}, 2, "--format is given twice"},
    };
    for (const auto& c : kCases) {
        const Outcome run = RunCli(c.words);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, "");
        // The binary word contains a line break, so this also needs it escaped as \x0A; printed
        // raw it would make two lines.
        EXPECT_EQ(Lines(run.err), 1);
        // The limit has to hold for the megabyte word as well, which is possible because a quoted
        // word is cut short.
        EXPECT_LT(run.err.size(), 400u);
        // With 0 as its start, rfind looks at the first position alone, which makes this a test of
        // the prefix.
        EXPECT_EQ(run.err.rfind("corecalc-cli: ", 0), 0u);
        EXPECT_NE(run.err.find(c.message), std::string::npos);
    }
}

// A fault of the program, never of the data: exit 3, in a single command
// and in a batch row, whose batch goes on.
TEST(CliErrors, AnInternalErrorHasAStatusOfItsOwn) {
    // Output that cannot be written: the stream throws, as no rule expects.
    struct Refusing : std::streambuf {
        // The buffer has no room of its own, so the first character written arrives here, and eof
        // tells the stream that the write failed.
        int overflow(int) override { return traits_type::eof(); }
    } refusing;
    std::ostream out(&refusing);
    // Without this mask a failed write would just set badbit on the stream. With it the stream
    // throws, which gives Run an exception that is no input or calculation error. The message can
    // still be written because err is a separate stream.
    out.exceptions(std::ios::badbit);
    std::istringstream in;
    std::ostringstream err;
    const std::string_view words[] = {"shape", "O", "10", "5", "3"};
    EXPECT_EQ(cli::Run(words, in, out, err), kInternalError);
    EXPECT_EQ(err.str().rfind("corecalc-cli: internal error: ", 0), 0u) << err.str();
    EXPECT_EQ(Lines(err.str()), 1);

    // The second of three rows meets a fault; the third is still read, and
    // the worst status wins over a bad row before it.
    std::istringstream rows("bad\nfault\nfine\n");
    BatchSource source("", rows);
    BatchRows handler;
    // A handler made for the test puts the fault at a known row. RunBatch has to catch the
    // exception, hand the record to failed and carry on with the next one.
    handler.row = [](const CsvRecord& record) -> BatchRowOutput {
        if (record.fields.front() == "fault") throw std::logic_error("no such step");
        return {record.fields.front() + "\n", record.fields.front() == "bad" ? kBadInput : kDone};
    };
    // Supplies the output line of a record whose row handler threw, so such a row still appears in
    // its place. The error arrives already worded, with its "internal error" prefix and the
    // closing remark.
    handler.failed = [](const CsvRecord& record, std::string_view error) {
        return record.fields.front() + "," + std::string(error) + "\n";
    };
    std::ostringstream batch_out, batch_err;
    // The three rows end as bad input, internal error and done. The result is the worst of them,
    // not the last, which would be kDone.
    EXPECT_EQ(RunBatch(source, handler, batch_out, batch_err), kInternalError);
    EXPECT_EQ(batch_out.str(),
              "bad\nfault,internal error: no such step (a fault of corecalc-cli, not of the data; please report it)\n"
              "fine\n");
    // The rows go to the output and the summary to the error stream. The fault and the bad row are
    // counted separately, and together they make the 2 failed of 3.
    EXPECT_EQ(batch_err.str(), "corecalc-cli: 2 of 3 rows failed (1 bad input, 0 calculations, 1 internal errors)\n");
}

TEST(CliErrors, HelpAndVersion) {
    const Outcome help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out, UsageText());
    EXPECT_NE(help.out.find("corecalc-cli [OPTION...] COMMAND"), std::string::npos);
    // The command is valid here but does not run: the version line is the entire output.
    const Outcome version = RunCli({"list", "--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("corecalc-cli ") + CORECALC_VERSION + "\n");
    EXPECT_EQ(help.err + version.err, "");
}

// ---- CSV

TEST(CliCsv, ReadsRfc4180) {
    const struct {
        std::string input;
        std::vector<std::vector<std::string>> records;
        std::vector<std::size_t> lines;
    } kCases[] = {
        {"a,b\r\nc,d\n", {{"a", "b"}, {"c", "d"}}, {1, 2}},
        {"\"EE,EF\",1,\"\"\"q\"\"\"\n", {{"EE,EF", "1", "\"q\""}}, {1}},
        {"\"two\r\nlines\",x\nnext", {{"two\r\nlines", "x"}, {"next"}}, {1, 3}},
        {"\n\r\n,\n\"\"\n", {{"", ""}, {""}}, {3, 4}},  // empty lines skipped, empty fields kept
        {"\xEF\xBB\xBF"
         "1,2\n",
         {{"1", "2"}},
         {1}},  // byte-order mark
        {"\xEF\xBB"
         "1\n",
         {{"\xEF\xBB"
           "1"}},
         {1}},  // half a mark is data
        {std::string("a\0b,\xff\n", 6), {{std::string("a\0b", 3), "\xff"}}, {1}},
        {"a,b,", {{"a", "b", ""}}, {1}},
    };
    for (const auto& c : kCases) {
        std::istringstream in(c.input);
        CsvReader reader(in);
        // One record is used for the whole input, so Next has to clear the fields of the previous
        // record before it fills in new ones.
        CsvRecord record;
        std::vector<std::vector<std::string>> records;
        std::vector<std::size_t> lines;
        while (reader.Next(record)) {
            EXPECT_EQ(record.error, "") << c.input;
            records.push_back(record.fields);
            lines.push_back(record.line);
        }
        EXPECT_EQ(records, c.records) << c.input;
        EXPECT_EQ(lines, c.lines) << c.input;
    }
}

TEST(CliCsv, BrokenRecordsFailAloneAndReadingGoesOn) {
    const std::string long_line(100, 'x');
    // In the last case the limit is passed inside a quoted field, and another quote is still open
    // at the line break. Reading has to resume after that break all the same; were the open quote
    // honoured, it would swallow the good row. The empty lines are then skipped.
    const struct {
        std::string input;
        const char* error;
    } kCases[] = {
        {"a\"b,c\n", "a quote inside an unquoted field"},
        {"\"a\"b,c\n", "text after a closing quote"},
        {"\"a\" ,c\n", "text after a closing quote"},
        {long_line + "\n", "the record is longer than 64 bytes"},
        {"\"" + long_line + "\",\"\n\n\n\n", "the record is longer than 64 bytes"},
    };
    for (const auto& c : kCases) {
        // A good row follows directly after each broken one, so reading it correctly shows that
        // the reader resumed at the right place.
        std::istringstream in(c.input + "ok,1\n");
        // The limit is set to 64 bytes so that a line of 100 can exceed it.
        CsvReader reader(in, 64);
        CsvRecord record;
        // A broken record still returns true and carries its reason in error; false is kept for
        // the end of the input.
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.error, c.error) << c.input;
        ASSERT_TRUE(reader.Next(record)) << c.input;
        EXPECT_EQ(record.fields, (std::vector<std::string>{"ok", "1"})) << c.input;
        EXPECT_FALSE(reader.Next(record));
    }
    // The open quote takes in everything to the end, including the line break and 2,3. One failed
    // record comes out, and no row is left after it.
    std::istringstream open("1,\"never closed\n2,3\n");
    CsvReader reader(open);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.error, "a quoted field is not closed");
    EXPECT_FALSE(reader.Next(record));
}

TEST(CliCsv, WrittenFieldsReadBack) {
    // Each field holds something that could be lost or misread when written bare. The first starts
    // with the byte-order mark, which the reader drops at the start of an input, so the writer
    // must not leave it bare there.
    const std::vector<std::string> fields = {
        "\xEF\xBB\xBF"
        "first",
        "EE,EF",
        "say \"hi\"",
        "two\nlines",
        "cr\r",
        "",
        " spaced "};
    // The line is written twice so that the same fields are also read back away from the start of
    // the input, where a byte-order mark has no special meaning.
    std::istringstream in(CsvLine(fields) + CsvLine(fields));
    CsvReader reader(in);
    CsvRecord record;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.fields, fields);
    }
    // Quotes are added where a field needs them: the comma puts them around the second field, and
    // the first stays bare.
    EXPECT_EQ(CsvLine(std::vector<std::string>{"a", "b,c"}), "a,\"b,c\"\n");
}

// ---- batch

TEST(CliBatch, RowsInRowsOutAndTheWorstStatus) {
    // This holds two rows, the next two strings one each. So good, failing, good makes 2 + 1 + 2 =
    // 5 rows with status 1, and failing, bad, good makes 4 with status 2, since bad input outranks
    // a failed calculation whatever the order.
    const std::string good = "\"EE,EF\",40,28,12,20,10,17\n3,10,5,3\n";
    const std::string failing = "1,0,0,0,0,0,0\n";
    const std::string bad = "O,10,5\n";
    const struct {
        std::string input;
        int status;
        int rows;
    } kCases[] = {
        {"", 0, 0},
        {"Shape,A,B,C\n" + good, 0, 2},  // a header row is left out
        {good + failing + good, 1, 5},
        {failing + bad + good, 2, 4},
        {bad + "\"unclosed", 2, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        const Outcome csv = RunCli({"batch"}, c.input);
        EXPECT_EQ(csv.status, c.status);
        // The CSV header is written even for empty input, hence the 1 added to the rows. JSON has
        // no header, and its count below is that of the rows.
        EXPECT_EQ(Lines(csv.out), 1 + c.rows);
        EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
                  "shape,dim1,dim2,dim3,dim4,dim5,dim6,dim7,dim8,dim9,dim10,dim11,Ae,Le,Ve,C1,"
                  "iec_Ae,iec_le,iec_Ve,iec_C1,iec_Amin,iec_confirmed,iec_onLimit,error");
        // The summary is a single line on the error stream, and it is left out when all rows
        // succeed.
        EXPECT_EQ(Lines(csv.err), c.status == 0 ? 0 : 1);
        const Outcome json = RunCli({"batch", "-", "--format", "json"}, c.input);
        EXPECT_EQ(json.status, c.status);
        EXPECT_EQ(Lines(json.out), c.rows);
    }

    // Each row keeps its input and gets its own figures or error.
    const Outcome run = RunCli({"batch"}, failing + bad + "3,10,5,3\n");
    std::istringstream rows(run.out);
    CsvReader reader(rows);
    CsvRecord header, row;
    ASSERT_TRUE(reader.Next(header));
    // The 24 columns are the shape, 11 dimensions, 4 classic figures, 7 IEC values and the error.
    // So the classic figures begin at index 12 and the error is the last field.
    ASSERT_EQ(header.fields.size(), 24u);
    ASSERT_TRUE(reader.Next(row));
    EXPECT_EQ(row.fields[0], "1");
    // A failed calculation leaves its figures empty, not zero, and the reason stands in the last
    // column.
    EXPECT_EQ(row.fields[12], "");
    EXPECT_NE(row.fields.back().find("the calculation of EE,EF fails"), std::string::npos);
    ASSERT_TRUE(reader.Next(row));
    EXPECT_EQ(row.fields.back(), "O takes 3 dimensions (A B C), not 2");
    ASSERT_TRUE(reader.Next(row));
    // The eight dimensions that O does not have stay empty, which keeps the figures in their
    // columns. Ve is Ae times Le, 7.5 * 23.55 = 176.625, and C1 is Le over Ae, 23.55 / 7.5 = 3.14.
    EXPECT_EQ(std::vector<std::string>(row.fields.begin(), row.fields.begin() + 16),
              (std::vector<std::string>{"3", "10", "5", "3", "", "", "", "", "", "", "", "", "7.5", "23.55", "176.625",
                                        "3.14"}));
    EXPECT_EQ(row.fields.back(), "");

    const Outcome json = RunCli({"batch", "--format=json"}, "\n\nO,10,5,3\nO,x,5,3\n");
    // The line break is kept in this part, so its size is also the offset at which the second
    // object begins.
    const std::string first = json.out.substr(0, json.out.find('\n') + 1);
    EXPECT_EQ(first.rfind("{\"line\":3,\"shape\":\"O\",\"fields\":{\"A\":\"10\",\"B\":\"5\",\"C\":\"3\"},"
                          "\"classic\":{\"Ae\":\"7.5\",\"Le\":\"23.55\",\"Ve\":\"176.625\",\"C1\":\"3.14\"},"
                          "\"iec60205\":",
                          0),
              0u)
        << first;
    EXPECT_TRUE(first.ends_with(",\"error\":null}\n")) << first;
    // A failed row has the same members as a good one, with null for what could not be computed
    // and its input still echoed, the unreadable x included.
    EXPECT_EQ(json.out.substr(first.size()),
              "{\"line\":4,\"shape\":\"O\",\"fields\":{\"A\":\"x\",\"B\":\"5\",\"C\":\"3\"},\"classic\":null,"
              "\"iec60205\":null,\"iec60205Absent\":null,\"error\":\"dimension A of O: \\\"x\\\" is not a number\"}\n");
}

TEST(CliBatch, HostileInputNeverStopsIt) {
    // A megabyte without a line break, binary bytes, a row of thousands of
    // cells: each is a bad row, and the row after it is still computed.
    std::string input(1 << 20, 'x');
    input += "\n";
    // Each byte value appears once, in order, so the line break at 10 splits the run over two
    // lines, and the quote at 34 falls inside an unquoted field.
    for (int c = 0; c < 256; ++c) input.push_back(static_cast<char>(c));
    input += "\n1";
    for (int i = 0; i < 5000; ++i) input += ",1";
    input += "\n3,10,5,3\n";
    const Outcome run = RunCli({"batch", "--format", "json"}, input);
    // The last row is computed, yet the status stays that of the bad rows before it.
    EXPECT_EQ(run.status, 2);
    ASSERT_EQ(Lines(run.out), 6);  // the bytes hold a line break, a CR and a quote
    EXPECT_NE(run.out.find("the record is longer than"), std::string::npos);
    EXPECT_NE(run.out.find("{\"line\":5,\"shape\":\"O\""), std::string::npos);
    EXPECT_NE(run.out.find("\"error\":null}\n"), std::string::npos);
}

// ---- JSON

TEST(CliJson, StringsAreValidWhateverTheBytes) {
    // The 15 bytes are nine single ones, the three of the Chinese character and three broken ones.
    // The line break has to come out escaped, or the document would no longer fit on one line. The
    // byte 0x7F passes unchanged, while 0x01 is escaped.
    const std::string line =
        JsonLine(Json(std::string("q\"b\\n\n\t\x01\x7f"
                                  "罐\xff\xe7\xbd",
                                  15)));
    // Each broken sequence becomes one U+FFFD: the lone 0xFF, and the two
    // bytes of a three-byte sequence cut short at the end.
    EXPECT_EQ(line, "\"q\\\"b\\\\n\\n\\t\\u0001\x7f罐\xef\xbf\xbd\xef\xbf\xbd\"\n");
    // Overlong forms and surrogates are not UTF-8.
    const std::string bad = JsonLine(Json("\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80"));
    // The input holds an overlong form, a surrogate and a code point above U+10FFFF. Just the
    // absence of their lead bytes is checked, so the number of replacement characters is left
    // open.
    EXPECT_EQ(bad.find("\xc0"), std::string::npos);
    EXPECT_EQ(bad.find("\xed"), std::string::npos);
    EXPECT_EQ(bad.find("\xf4"), std::string::npos);
}

TEST(CliJson, NumbersAreTheShortestThatReadBack) {
    // 0.1 and 1/3 have no exact binary form, 5e-324 is the smallest positive double and
    // 1.7976931348623157e308 the largest. The comparison is exact, so a digit too few fails.
    for (const double x : {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -2.5}) {
        std::string number;
        AppendJsonNumber(number, x);
        double read = 0;
        std::from_chars(number.data(), number.data() + number.size(), read);
        EXPECT_EQ(read, x) << number;
    }
    // The program's rule, not the library's "1.0" and "100000.0", inside
    // documents too; a number that is not finite is null.
    Json document = Json::object();
    document["a"] = 1.0;
    // Infinity times 0 is not a number, which gives the null. The exponent is used where it is
    // shorter: 1e+05 has five characters, 100000 has six, and 0.0001 becomes 1e-04 for the same
    // reason.
    document["b"] = Json::array({100000.0, 0.0001, 1.0 / 0.0 * 0.0});
    EXPECT_EQ(JsonLine(document), "{\"a\":1,\"b\":[1e+05,1e-04,null]}\n");
}

TEST(CliMessages, QuotingIsShortAndPrintable) {
    EXPECT_EQ(Quoted("罐型 1"), "\"罐型 1\"");
    // The cut comes after 60 characters, and the dots stand inside the closing quote.
    EXPECT_EQ(Quoted(std::string(100, 'a')), "\"" + std::string(60, 'a') + "...\"");
    // A byte 0x80 on its own is not valid UTF-8 and is escaped like a control character, while the
    // Chinese caption above is printed as it is.
    EXPECT_EQ(Quoted("a\tb\x80"), "\"a\\x09b\\x80\"");
}

// ---- standard sizes

TEST(CliCores, ANameNamesOneSize) {
    // C++ has no arrays of length zero, so the array has one element and the spans below take none
    // of it, which gives cores without aliases.
    const std::string_view no_aliases[] = {""};
    const standard_cores::StandardCore a{"RM 14A", std::span(no_aliases, 0), "rm", 0, {}};
    const standard_cores::StandardCore b{"RM 14A", std::span(no_aliases, 0), "rm", 0, {}};
    const standard_cores::StandardCore* both[] = {&a, &b};
    // The addresses are compared, so it must be the given object that comes back and not a copy.
    // The name matches although its case and its space differ.
    EXPECT_EQ(&ChooseCore("rm14a", std::span(both, 1)), &a);
    try {
        // With two sizes of the same name the choice is refused and both are listed, instead of
        // the first being taken.
        ChooseCore("rm14a", both);
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()), "core name \"rm14a\" matches several sizes: \"RM 14A\", \"RM 14A\"");
    }
    // An empty list of matches is bad input as well, so ChooseCore returns a reference just when
    // there is exactly one size.
    EXPECT_THROW(ChooseCore("x", {}), InputError);
}

TEST(CliCores, EverySizeShowsTheWindowsTextsOfItsFields) {
    for (const standard_cores::StandardCore& core : standard_cores::Library()) {
        SCOPED_TRACE(std::string(core.name));
        const Outcome run = RunCli({"core", std::string(core.name), "--format", "json"});
        const auto fill = standard_cores::FillShape(core);
        // A size that fills no shape, or fills it with no texts, has no classic figures. That is
        // no error: the command succeeds and writes null for them.
        if (!fill || fill->texts.empty()) {
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find("\"classic\":null"), std::string::npos);
            continue;
        }
        const ShapeChoice& choice = FixedShapeChoice(static_cast<int>(fill->shape));
        EffectiveParameters window;
        // The window's own calculation decides what to expect. Where it throws, the command has to
        // end with status 1, and where it succeeds, the command has to succeed with the same
        // texts.
        try {
            window = CalculateEffectiveParameters(choice, fill->texts);
        } catch (const CalculationError&) {
            EXPECT_EQ(run.status, 1);
            continue;
        }
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out.rfind("{\"name\":\"", 0), 0u);
        EXPECT_NE(run.out.find(ClassicJson(window)), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"shape\":\"" + std::string(CatalogueEntry(fill->shape).english_name) + "\""),
                  std::string::npos);
    }
}

TEST(CliCores, AMissingIecDimensionIsNamedInTextAndJson) {
    const Outcome text = RunCli({"core", "PQ 27/15"});
    EXPECT_NE(text.out.find("IEC 60205: none; dimension J (the floor's width) is missing\n"), std::string::npos)
        << text.out;
    const Outcome json = RunCli({"core", "PQ 27/15", "--format=json"});
    // The JSON gives the same reason as the text output, in a member of its own next to the null,
    // so a reader can tell why the figures are absent.
    EXPECT_NE(json.out.find("\"iec60205\":null,\"iec60205Absent\":\"dimension J (the floor's width) is missing\""),
              std::string::npos)
        << json.out;
}

// A data sheet's figures are shown with the set they belong to: the planar
// E sheet is of one E core on a plate, beside IEC figures of a pair.
TEST(CliCores, DatasheetsSayTheirSet) {
    const Outcome text = RunCli({"core", "E 14/3.5/5"});
    EXPECT_NE(text.out.find("\ndata sheet 1 (E + PLT): Ferroxcube"), std::string::npos) << text.out;
    EXPECT_NE(RunCli({"core", "E 14/3.5/5", "--format=json"}).out.find("\"set\":\"plate\",\"source\":"),
              std::string::npos);
    // The CSV of a single core names the set in a row of its own, with the same word, plate, that
    // the JSON uses.
    EXPECT_NE(RunCli({"core", "E 14/3.5/5", "--format=csv"}).out.find("datasheet,set,plate,"), std::string::npos);
    EXPECT_NE(RunCli({"core", "ETD 29/16/10"}).out.find("data sheet 2 (pair): TDK"), std::string::npos);
    // The plate sheet stands beside the figures of the set it is of.
    EXPECT_NE(text.out.find("IEC 60205 (E + PLT)   data sheet 1 (E + PLT)\n"), std::string::npos) << text.out;
    // The spacing is part of the match, so a change of column widths has to be made here as well.
    EXPECT_NE(text.out.find("Le (mm)     20.5       20.71239    16.71239"), std::string::npos) << text.out;
    EXPECT_NE(RunCli({"core", "E 14/3.5/5", "--format=json"}).out.find("\"iec60205Plate\":{\"plate\":\"PLT 14/5/1.5\""),
              std::string::npos);
    // A size without figures on a plate still has the member, as null, so the keys do not depend
    // on the size.
    EXPECT_NE(RunCli({"core", "E 13/7/4", "--format=json"}).out.find("\"iec60205Plate\":null"), std::string::npos);
}

// `families`: a row a family the standard gives sections for, each with what
// was checked and the verdict; doc/iec60205.md holds the same table.
TEST(CliFamilies, EachFamilyWithItsChecksAndVerdict) {
    using standard_cores::FamilyCheck;
    const std::vector<FamilyCheck>& checks = standard_cores::FamilyChecks();
    // Gives end() for a family without a row. Except for u, which is compared with end(), the
    // results are dereferenced below, so those families need a row.
    const auto find = [&](std::string_view family) {
        return std::find_if(checks.begin(), checks.end(), [&](const FamilyCheck& c) { return c.family == family; });
    };
    // Confirmed is earned by three sizes whose every sheet is met, and by
    // nothing else.
    for (const FamilyCheck& c : checks) {
        SCOPED_TRACE(std::string(c.family) + ": " + c.reason);
        // A family without a sheet has no misses either, so the count of sheets is checked first.
        // Misses are recognised by how the reason begins, which ties this test to that wording.
        const bool all_met = c.sheets > 0 && !c.reason.starts_with("misses: ");
        EXPECT_EQ(c.confirmed, all_met && c.sizes >= standard_cores::kSizesToConfirm);
        // Sheets that are all met, but for fewer sizes than required, leave the family
        // unconfirmed, and the reason has to say so. The 3 is written out here, so a change of
        // kSizesToConfirm needs this text changed too.
        if (all_met && !c.confirmed) {
            EXPECT_NE(c.reason.find("of the 3 needed"), std::string::npos);
        }
    }
    EXPECT_FALSE(find("rm")->confirmed);
    EXPECT_TRUE(find("rm")->reason.starts_with("misses: ")) << find("rm")->reason;
    // The planar E sheet is of a half on its plate, held against that set.
    EXPECT_EQ(find("planarE")->sheets, 1);
    EXPECT_NE(find("planarE")->reason.find("on its plate"), std::string::npos) << find("planarE")->reason;
    EXPECT_EQ(find("pq")->sheets, 0);
    EXPECT_EQ(find("pq")->reason, "no first-hand sheet read");
    // Without a sheet there is no deviation to give, so the value is absent and not 0; the JSON
    // below shows it as null.
    EXPECT_FALSE(find("pq")->le.has_value());
    EXPECT_EQ(find("u"), checks.end());  // no sections for U cores

    const Outcome json = RunCli({"families", "--format=json"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("{\"family\":\"pq\",\"title\":\"PQ cores\",\"sizes\":0,\"sheets\":0,\"le\":null"),
              std::string::npos)
        << json.out;
    // The command takes no operand, so an extra word is bad input and not a filter by family.
    EXPECT_EQ(RunCli({"families", "x"}).status, 2);

    std::ifstream in(std::string(CORECALC_SOURCE_DIR) + "/doc/iec60205.md");
    std::stringstream readme;
    readme << in.rdbuf();
    // The table must occur in the document exactly as the command prints it, spaces and line
    // breaks included, so a change to any family's row has to be pasted there.
    EXPECT_NE(readme.str().find(RunCli({"families"}).out), std::string::npos)
        << "doc/iec60205.md's table of families differs from `corecalc-cli families`: paste its output there";
}

TEST(CliCores, DatasheetValuesCarryTheirSource) {
    for (const standard_cores::DatasheetValues& values : standard_cores::Datasheets()) {
        // The source goes through the program's own JSON writer so that quotes and other special
        // characters are escaped as in the output. JsonLine ends with a line break, which is cut
        // off before the search.
        const std::string source = JsonLine(Json(std::string(values.source)));
        // The core is looked up by the name in the sheet's record, so a sheet whose name matches
        // no size, or several, fails here.
        const Outcome json = RunCli({"core", std::string(values.core), "--format=json"});
        ASSERT_EQ(json.status, 0) << values.core;
        EXPECT_NE(json.out.find("\"source\":" + source.substr(0, source.size() - 1)), std::string::npos) << json.out;
        const Outcome text = RunCli({"core", std::string(values.core)});
        EXPECT_NE(text.out.find(std::string(values.source)), std::string::npos) << text.out;
    }
}

TEST(CliCores, ListShowsEverySizeOnce) {
    const Outcome all = RunCli({"list"});
    ASSERT_EQ(all.status, 0);
    EXPECT_EQ(Lines(all.out), static_cast<int>(standard_cores::Library().size()));
    const Outcome csv = RunCli({"list", "--format", "csv"});
    // The CSV list has a header row, which the text list above does not have.
    EXPECT_EQ(Lines(csv.out), 1 + static_cast<int>(standard_cores::Library().size()));
    for (const standard_cores::StandardCore& core : standard_cores::Library()) {
        std::string upper(core.family);
        // toupper is undefined for negative values, and a plain char may be negative, hence the
        // cast.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // The family is given in capitals although the library's spelling is expected back, so
        // case must not count. The list is run once for every size, which finds a size missing
        // from its own family's list.
        const Outcome family = RunCli({"list", upper, "--format=json"});
        ASSERT_EQ(family.status, 0);
        EXPECT_NE(family.out.find("{\"name\":\"" + std::string(core.name) + "\",\"family\":\"" +
                                  std::string(core.family) + "\""),
                  std::string::npos);
    }
}

}  // namespace
