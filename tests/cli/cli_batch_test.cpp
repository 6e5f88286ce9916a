// corecalc-cli's batches as spreadsheets write them (semicolons or tabs, and
// decimal commas), the columns they pass through, what their rows say of the
// size they stand on; the data-sheet basis; the calculations that need no
// core; and the warning for a flux density given in the wrong unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calculators/amplitude_permeability.hpp"
#include "calculators/effective_parameters.hpp"
#include "calculators/standard_core_figures.hpp"
#include "cli/csv.hpp"
#include "cli/evaluation.hpp"
#include "numbers/number_text.hpp"
#include "standard_cores/datasheets.hpp"
#include "standard_cores/library.hpp"
#include "tests/cli/cli_runner.hpp"

using namespace corecalc;
using namespace corecalc::cli;

namespace {

// The rows of a CSV output, each by its header's column names.
using Row = std::map<std::string, std::string>;
std::vector<Row> Table(const std::string& csv, char delimiter = ',') {
    std::istringstream in(csv);
    CsvReader reader(in, CsvReader::kDefaultMaxBytes, delimiter);
    CsvRecord header, record;
    std::vector<Row> rows;
    if (!reader.Next(header)) return rows;
    while (reader.Next(record)) {
        EXPECT_EQ(record.fields.size(), header.fields.size()) << csv;
        Row row;
        for (std::size_t i = 0; i < header.fields.size() && i < record.fields.size(); ++i) {
            row[header.fields[i]] = record.fields[i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

const standard_cores::StandardCore& Size(std::string_view name) { return *standard_cores::FindCores(name).front(); }

}  // namespace

// The delimiter of the first line is the file's and the output's; with
// semicolons or tabs a decimal comma is a point, and the figures are those
// of the same rows written with commas and points.
TEST(CliBatchDelimiters, SemicolonsAndTabsReadDecimalCommas) {
    const struct {
        std::vector<std::string> words;
        std::string input;
        char delimiter;
        std::string same_as;  // the rows with commas and points
    } kCases[] = {
        {{"batch"}, "O;10,5;5;3\nEE,EF;40;28;12;20;10;17\n", ';', "O,10.5,5,3\n\"EE,EF\",40,28,12,20,10,17\n"},
        {{"batch"}, "shape\tA\tB\tC\nO\t10,5\t5\t3\n", '\t', "O,10.5,5,3\n"},
        {{"batch", "--calc", "permeability"},
         "core;turns;inductance\nRM 8/I;10;2,5\n",
         ';',
         "core,turns,inductance\nRM 8/I,10,2.5\n"},
        {{"batch", "--calc", "loss-voltage"},
         "shape\tdim1\tdim2\tdim3\tturns\tinductance\tbm\tfrequency\n"
         "O\t10,5\t5\t3\t10\t1\t0,1\t100\n",
         '\t',
         "shape,dim1,dim2,dim3,turns,inductance,bm,frequency\nO,10.5,5,3,10,1,0.1,100\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.input);
        const Outcome run = RunCli(c.words, c.input), reference = RunCli(c.words, c.same_as);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(reference.status, 0) << reference.err;
        std::string header = FirstLine(reference.out);
        std::replace(header.begin(), header.end(), ',', c.delimiter);
        EXPECT_EQ(FirstLine(run.out), header);
        const std::vector<Row> rows = Table(run.out, c.delimiter), expected = Table(reference.out);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (const char* figure : {"Ae", "Le", "Ve", "C1", "iec_Ae", "Ue", "AL", "U", "error"}) {
                if (!expected[r].contains(figure)) continue;
                EXPECT_EQ(rows[r].at(figure), expected[r].at(figure)) << figure;
            }
        }
    }
    // A cell that holds the delimiter is quoted in it.
    EXPECT_NE(RunCli({"batch", "--calc", "permeability", "--keep", "note"},
                     "note;core;turns;inductance\n\"a;b\";RM 8/I;10;2,5\n")
                  .out.find("\n\"a;b\";RM 8/I;"),
              std::string::npos);
}

// In a comma-separated file a decimal comma (in quotes) is no number: the
// row fails, naming its line and the column, and the others go on.
TEST(CliBatchDelimiters, ACommaFileKeepsItsDecimalCommaAnError) {
    const Outcome shapes = RunCli({"batch"}, "O,10,5,3\nO,\"10,5\",5,3\n");
    EXPECT_EQ(shapes.status, 2);
    const std::vector<Row> rows = Table(shapes.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("error"), "");
    EXPECT_EQ(rows[1].at("error").rfind("line 2, column dim1: \"10,5\" has a decimal comma", 0), 0u)
        << rows[1].at("error");

    const Outcome calc =
        RunCli({"batch", "--calc", "permeability", "--format", "json"}, "core,turns,inductance\nRM 8/I,10,\"2,5\"\n");
    EXPECT_EQ(calc.status, 2);
    EXPECT_NE(calc.out.find("\"error\":\"line 2, column inductance: \\\"2,5\\\" has a decimal comma"),
              std::string::npos)
        << calc.out;
}

// --keep: columns the calculation does not read ride along unchanged, first
// and in the file's order; any other column not the calculation's stops the
// batch, naming it and the calculation's own.
TEST(CliBatchKeep, KeptColumnsRideAlongFirst) {
    const std::string csv = "ID,core,turns,Note,inductance\nA 17,RM 8/I,10,\" as is \",2.5\nB,RM 8/I,,x,2.5\n";
    const Outcome run = RunCli({"batch", "--calc", "permeability", "--keep", "note,id"}, csv);
    EXPECT_EQ(run.status, 2);  // the second row lacks its turns
    EXPECT_EQ(FirstLine(run.out).rfind("ID,Note,core,library_name,shape,", 0), 0u) << run.out;
    const std::vector<Row> rows = Table(run.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("ID"), "A 17");
    EXPECT_EQ(rows[0].at("Note"), " as is ");
    EXPECT_EQ(rows[0].at("AL"), "25000");
    EXPECT_EQ(rows[1].at("ID"), "B");  // a failed row keeps its cells too
    EXPECT_EQ(rows[1].at("error"), "permeability needs --turns");

    const Outcome json = RunCli({"batch", "--calc", "permeability", "--keep=id,note", "--format=json"}, csv);
    EXPECT_EQ(json.out.rfind("{\"line\":2,\"kept\":{\"ID\":\"A 17\",\"Note\":\" as is \"},\"calculation\":", 0), 0u)
        << json.out;

    const struct {
        std::vector<std::string> words;
        const char* message;
    } kBad[] = {
        {{"batch", "--calc", "permeability"},
         "\"ID\" is no column of permeability (its columns: core, shape, dim1-dim11, basis, sheet, turns, "
         "inductance); to pass a column through unchanged, name it with --keep"},
        {{"batch", "--calc", "permeability", "--keep", "id"}, "\"Note\" is no column of permeability"},
        {{"batch", "--calc", "permeability", "--keep", "id,note,serial"},
         "--keep: the header row has no column \"serial\""},
        {{"batch", "--calc", "permeability", "--keep", "id,turns"}, "--keep: \"turns\" is a column of permeability"},
        {{"batch", "--calc", "permeability", "--keep", "id,,note"}, "--keep: a column name is empty"},
        {{"batch", "--keep", "id"}, "--keep is for batch --calc"},
        {{"permeability", "--core", "RM 8/I", "--turns", "1", "--inductance", "1", "--keep", "id"},
         "unknown option --keep for permeability"},
    };
    for (const auto& c : kBad) {
        const Outcome o = RunCli(c.words, csv);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

// The core column as given, an alias staying the alias, beside the size it
// found; a size not found has none.
TEST(CliBatchColumns, TheCoreAsGivenAndTheLibrarysName) {
    const Outcome run = RunCli({"batch", "--calc", "permeability"},
                               "core,turns,inductance\netd 29,10,2.5\nETD 29/16/10,10,2.5\nno such,10,2.5\n");
    const std::vector<Row> rows = Table(run.out);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].at("core"), "etd 29");
    EXPECT_EQ(rows[0].at("library_name"), "ETD 29/16/10");
    EXPECT_EQ(rows[0].at("Ue"), rows[1].at("Ue"));
    EXPECT_EQ(rows[2].at("core"), "no such");
    EXPECT_EQ(rows[2].at("library_name"), "");
    const Outcome gap = RunCli({"batch", "--calc", "gap"}, "core,al0,gap-mm\netd 29,2200,0.5\n");
    EXPECT_EQ(Table(gap.out).at(0).at("core"), "etd 29");
    EXPECT_EQ(Table(gap.out).at(0).at("library_name"), "ETD 29/16/10");
    const Outcome json = RunCli({"gap", "etd 29", "--al0", "2200", "--gap-mm", "0.5", "--format", "json"});
    EXPECT_NE(json.out.find("\"core\":\"etd 29\",\"library_name\":\"ETD 29/16/10\""), std::string::npos) << json.out;
}

// Every row on a core or a size says whether its IEC figures are confirmed
// and rest on a lone limit, in the columns and words of plain `batch`, and
// as the library shows them for the size.
TEST(CliBatchColumns, ConfidenceAsPlainBatchSaysIt) {
    const std::string dims = "\"EE,EF\",40,28,12,20,10,17";
    const Row plain = Table(RunCli({"batch"}, dims + "\n").out).at(0);
    const Row typed =
        Table(RunCli({"batch", "--calc", "weight"}, "shape,dim1,dim2,dim3,dim4,dim5,dim6,density\n" + dims + ",4.8\n")
                  .out)
            .at(0);
    for (const char* column : {"iec_confirmed", "iec_onLimit"}) EXPECT_EQ(typed.at(column), plain.at(column));

    std::string sizes = "core,density\n", gaps = "core,al0,gap-mm\n";
    const std::vector<std::string> names = {"E 42/21/15", "RM 8/I", "EP 13", "U 15/11/6"};
    for (const std::string& name : names) {
        sizes += "\"" + name + "\",4.8\n";
        gaps += "\"" + name + "\",2000,0.1\n";
    }
    const std::vector<Row> weights = Table(RunCli({"batch", "--calc", "weight"}, sizes).out);
    const std::vector<Row> gapped = Table(RunCli({"batch", "--calc", "gap"}, gaps).out);
    ASSERT_EQ(weights.size(), names.size());
    ASSERT_EQ(gapped.size(), names.size());
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const StandardCoreFigures f = FiguresOfSize(Size(names[i]));
        const std::string confirmed = f.iec ? (f.iec_confirmed ? "true" : "false") : "";
        const std::string on_limit = f.iec ? (f.iec_on_limit ? "true" : "false") : "";
        EXPECT_EQ(weights[i].at("iec_confirmed"), confirmed);
        EXPECT_EQ(weights[i].at("iec_onLimit"), on_limit);
        if (gapped[i].at("error").empty()) {
            EXPECT_EQ(gapped[i].at("iec_confirmed"), confirmed);
            EXPECT_EQ(gapped[i].at("iec_onLimit"), on_limit);
        }
        ++seen["confirmed " + confirmed];
        ++seen["on limit " + on_limit];
    }
    // The sizes show each answer.
    for (const char* answer : {"confirmed true", "confirmed false", "on limit true", "confirmed "}) {
        EXPECT_GT(seen[answer], 0) << answer;
    }
}

// C1 on the data-sheet basis: the printed one, else le / Ae of the printed
// doubles rounded once (not of the figures rounded to float first).
TEST(CliDatasheetBasis, PrintedFiguresAndC1) {
    const EffectiveParameters printed = PrintedEffectiveParameters(15, 38.4, 576, 2.6);
    EXPECT_EQ(printed.c1, 2.6f);
    EXPECT_EQ(printed.ae, 15.0f);
    EXPECT_EQ(printed.le, 38.4f);
    const EffectiveParameters formed = PrintedEffectiveParameters(15, 38.4, 576, std::nullopt);
    EXPECT_EQ(formed.c1, static_cast<float>(38.4 / 15));
    EXPECT_NE(formed.c1, static_cast<float>(static_cast<double>(38.4f) / 15));

    const DatasheetBasis none = DatasheetBasisOf(Size("ETD 34/17/11"));
    EXPECT_EQ(none.sheet, nullptr);
    EXPECT_EQ(none.parameters.reason(), "the library holds no maker's sheet of this size");
    const DatasheetBasis other = DatasheetBasisOf(Size("ETD 29/16/10"), "murata");
    EXPECT_EQ(other.sheet, nullptr);
    EXPECT_NE(other.parameters.reason().find("only from Ferroxcube and TDK Electronics (EPCOS)"), std::string::npos);
}

// A size with one sheet and with two (the library's first by default, or
// --sheet's), and the output naming the sheet; weight stays on the classic
// volume. A size without a sheet, a maker it has none from and typed
// dimensions are bad input.
TEST(CliDatasheetBasis, OneSheetTwoSheetsAndNone) {
    const auto frame = [](const standard_cores::DatasheetValues& s) {
        return ShownTexts(PrintedEffectiveParameters(*s.ae, *s.le, *s.ve, s.c1));
    };
    const std::vector<const standard_cores::DatasheetValues*> etd = standard_cores::DatasheetsOf("ETD 29/16/10");
    ASSERT_EQ(etd.size(), 2u);
    ASSERT_EQ(standard_cores::DatasheetsOf("RM 8/I").size(), 1u);
    const struct {
        std::vector<std::string> sheet;
        const char* core;
        const standard_cores::DatasheetValues* expected;
    } kCases[] = {
        {{}, "RM 8/I", standard_cores::DatasheetsOf("RM 8/I").front()},
        {{}, "ETD 29", etd[0]},
        {{"--sheet", "TDK"}, "ETD 29/16/10", etd[1]},
        {{"--sheet", "epcos"}, "etd29/16/10", etd[1]},
        {{"--sheet", "Ferroxcube"}, "ETD 29/16/10", etd[0]},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.core);
        std::vector<std::string> words = {"permeability", "--core", c.core,         "--basis", "datasheet",
                                          "--turns",      "10",     "--inductance", "2.5"};
        words.insert(words.end(), c.sheet.begin(), c.sheet.end());
        const Outcome text = RunCli(words);
        ASSERT_EQ(text.status, 0) << text.err;
        const std::array<std::string, 4> f = frame(*c.expected);
        EXPECT_NE(text.out.find("data-sheet basis\ndata sheet (pair): " + std::string(c.expected->source) + "\n"),
                  std::string::npos)
            << text.out;
        EXPECT_NE(text.out.find("Ae " + f[0] + "  Le " + f[1] + "  Ve " + f[2] + "  C1 " + f[3] + "\n"),
                  std::string::npos)
            << text.out;
        words.insert(words.end(), {"--format", "csv"});
        const Row row = Table(RunCli(words).out).at(0);
        EXPECT_EQ(row.at("basis"), "datasheet");
        EXPECT_EQ(row.at("sheet_maker"), standard_cores::MakerOf(*c.expected));
        EXPECT_EQ(row.at("sheet_set"), "pair");
        EXPECT_EQ((std::array<std::string, 4>{row.at("Ae"), row.at("Le"), row.at("Ve"), row.at("C1")}), f);
        words.back() = "json";
        EXPECT_NE(RunCli(words).out.find("\"sheet\":{\"maker\":\"" + std::string(standard_cores::MakerOf(*c.expected)) +
                                         "\",\"set\":\"pair\",\"source\":"),
                  std::string::npos);
    }
    const auto weight = [](const char* basis) {
        const std::string out = RunCli({"weight", "--core", "RM 8/I", "--density", "4.8", "--basis", basis}).out;
        return out.substr(out.rfind("weight "));
    };
    EXPECT_EQ(weight("datasheet"), weight("classic"));

    // A batch takes the basis and the maker by column.
    const std::vector<Row> rows = Table(RunCli({"batch", "--calc", "permeability"},
                                               "core,basis,sheet,turns,inductance\n"
                                               "ETD 29/16/10,datasheet,,10,2.5\nETD 29/16/10,datasheet,tdk,10,2.5\n")
                                            .out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Le"), frame(*etd[0])[1]);
    EXPECT_EQ(rows[1].at("Le"), frame(*etd[1])[1]);

    const struct {
        std::vector<std::string> words;
        const char* message;
    } kBad[] = {
        {{"--core", "ETD 34/17/11", "--basis", "datasheet"},
         "--basis datasheet: \"ETD 34/17/11\": the library holds no maker's sheet of this size"},
        {{"--core", "ETD 29/16/10", "--basis", "datasheet", "--sheet", "Murata"},
         "--basis datasheet --sheet \"Murata\": \"ETD 29/16/10\": the library holds no sheet of this size from that "
         "maker, only from Ferroxcube and TDK Electronics (EPCOS)"},
        {{"EE,EF", "40", "28", "12", "20", "10", "17", "--basis", "datasheet"},
         "--basis datasheet needs a standard size"},
        {{"--core", "ETD 29/16/10", "--sheet", "tdk"}, "--sheet is for --basis datasheet"},
    };
    for (const auto& c : kBad) {
        std::vector<std::string> words = {"permeability", "--turns", "10", "--inductance", "2.5"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const Outcome o = RunCli(words);
        EXPECT_EQ(o.status, 2) << c.message;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.rfind("corecalc-cli: " + std::string(c.message), 0), 0u) << o.err;
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

// With AL the core's shape plays no part: inductance and turns run without
// one, alone and in a batch, and give what they give on any core.
TEST(CliWithoutCore, InductanceAndTurnsKnowingAl) {
    const std::vector<std::string> core = {"EE,EF", "40", "28", "12", "20", "10", "17"};
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"turns", "--inductance", "2.5", "--al", "2000"}, {"inductance", "--turns", "10", "--al", "2000"}}) {
        SCOPED_TRACE(words.front());
        const Outcome alone = RunCli(words);
        ASSERT_EQ(alone.status, 0) << alone.err;
        std::vector<std::string> cored = words;
        cored.insert(cored.begin() + 1, core.begin(), core.end());
        const std::string on_core = RunCli(cored).out;
        EXPECT_EQ(alone.out.substr(alone.out.find('\n')), on_core.substr(on_core.rfind('\n', on_core.size() - 2)));
        std::vector<std::string> json = words;
        json.insert(json.end(), {"--format", "json"});
        EXPECT_NE(RunCli(json).out.find("\"core\":null,\"library_name\":null,\"shape\":null"), std::string::npos);
    }
    const Outcome batch = RunCli({"batch", "--calc", "turns"}, "core,inductance,ue,al\n,2.5,,2000\n,2.5,2000,\n");
    EXPECT_EQ(batch.status, 2);
    const std::vector<Row> rows = Table(batch.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("N"), "35.35534");
    EXPECT_EQ(rows[0].at("basis"), "");
    EXPECT_EQ(rows[1].at("error"), "turns needs a core: SHAPE DIM... or --core NAME; with --al it needs none");
    const Outcome basis = RunCli({"turns", "--inductance", "2.5", "--al", "2000", "--basis", "iec"});
    EXPECT_EQ(basis.status, 2);
    EXPECT_NE(basis.err.find("--basis is for a core"), std::string::npos) << basis.err;
}

// A flux density above what any ferrite carries still computes, with one
// warning naming the unit; in a batch it names the row's line.
TEST(CliWarnings, AFluxDensityInTheWrongUnit) {
    const std::vector<std::string> pq = {"PQ", "20", "18", "9", "14", "6", "8", "12"};
    const auto loss = [&](const std::string& bm) {
        std::vector<std::string> words = {"loss-voltage", "--turns", "10",          "--inductance", "1",
                                          "--bm",         bm,        "--frequency", "100"};
        words.insert(words.end(), pq.begin(), pq.end());
        return words;
    };
    const auto amplitude = [](const std::string& bm) {
        return std::vector<std::string>{"amplitude", "--result", "V",  "--bm", bm,  "--frequency",
                                        "100",       "--turns",  "10", "--ae", "50"};
    };
    const struct {
        std::vector<std::string> words;
        std::string warning;  // empty for none
    } kCases[] = {
        {loss("100"), "--bm 100 is in T (tesla); 100 T is above the saturation of any ferrite (under 1 T)"},
        {loss("1"), ""},
        {loss("0.1"), ""},
        {amplitude("5000"), "--bm 5000 is in mT (millitesla); 5000 mT is above the saturation of any ferrite"},
        {amplitude("1000"), ""},
        {{"amplitude", "--result", "I", "--h", "5000", "--le", "50", "--turns", "10"}, ""},
    };
    for (const auto& c : kCases) {
        const Outcome o = RunCli(c.words);
        SCOPED_TRACE(c.words[c.words.size() > 6 ? 6 : 0]);
        EXPECT_EQ(o.status, 0) << o.err;
        if (c.warning.empty()) {
            EXPECT_EQ(o.err, "");
        } else {
            EXPECT_EQ(o.err.rfind("corecalc-cli: warning: " + c.warning, 0), 0u) << o.err;
            EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
        }
    }
    // The window's value all the same.
    EXPECT_NE(RunCli(amplitude("5000")).out.find("V " + ResultText(InstrumentVoltage({"5000", "100", "10", "50"}))),
              std::string::npos);

    const Outcome batch =
        RunCli({"batch", "--calc", "amplitude"}, "result,bm,frequency,turns,ae\nV,100,100,10,50\nV,5000,100,10,50\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.err,
              "corecalc-cli: warning: line 3: --bm 5000 is in mT (millitesla); 5000 mT is above the saturation of any "
              "ferrite (under 1 T): check the unit\n");
    EXPECT_EQ(Table(batch.out).at(1).at("V"), ResultText(InstrumentVoltage({"5000", "100", "10", "50"})));
}
