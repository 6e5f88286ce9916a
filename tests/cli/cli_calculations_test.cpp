// corecalc-cli's calculations: the windows' worked values, bad input, a
// failed calculation, and batches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calculations.hpp"
#include "cli/run.hpp"
#include "tests/cli/cli_runner.hpp"
#include "standard_cores/fills.hpp"

using namespace corecalc;
using namespace corecalc::cli;

namespace {

std::vector<std::string> Words(std::initializer_list<std::string> head, std::vector<std::string> tail) {
    std::vector<std::string> words(head);
    words.insert(words.end(), tail.begin(), tail.end());
    return words;
}

// The shape's name holds a comma. As a command word it needs no quoting, but the CSV rows further
// down must put it in quotes or it would split into two cells.
const std::vector<std::string> kEe = {"EE,EF", "40", "28", "12", "20", "10", "17"};
const std::vector<std::string> kPq = {"PQ", "20", "18", "9", "14", "6", "8", "12"};

// The lines of a CSV output after its header.
std::vector<std::string> Rows(const std::string& csv) {
    // Cuts at line ends only and leaves quotes and commas alone, so two rows compare equal only if
    // their text is identical. A quoted cell with a line break in it would come back as two rows.
    std::vector<std::string> rows;
    std::istringstream in(csv);
    std::string line;
    // Drops the header. On empty output this read fails and so does the loop's, which leaves an
    // empty vector rather than an error.
    std::getline(in, line);
    while (std::getline(in, line)) rows.push_back(line);
    return rows;
}

}  // namespace

// The windows' worked values, as their labels show them.
TEST(CliCalculations, WorkedValuesOfEveryWindow) {
    struct Case {
        std::vector<std::string> words;
        std::string shown;  // the result lines of the text output
    };
    const Case cases[] = {
        {Words({"permeability"}, kEe), "Ue 6134.097\nAL 25000\n"},
        {Words({"inductance", "--ue", "2000", "--turns", "10"}, kEe), "L 0.8151159\n"},
        {Words({"inductance", "--al=2000", "--turns=10"}, kEe), "L 0.2\n"},
        {Words({"turns", "--inductance", "2.5", "--ue", "2000"}, kEe), "N 17.51299\n"},
        {Words({"turns", "--inductance", "2.5", "--al", "2000"}, kEe), "N 35.35534\n"},
        {Words({"weight", "--density", "4.8"}, kPq), "weight 11.9079\n"},
        {Words({"density", "--weight", "11.9079"}, kPq), "density 4.800002\n"},
        {Words({"loss-voltage", "--turns", "10", "--inductance", "1", "--bm", "0.1", "--frequency", "100", "--weight",
                "12"},
               kPq),
         "Ue 5444.083\nAL 10000\nU 28.23174\ndensity 4.837127\n"},
        // no weight: FORM9's empty weight field
        {Words({"loss-voltage", "--turns", "10", "--inductance", "1", "--bm", "0.1", "--frequency", "100"}, kPq),
         "Ue 5444.083\nAL 10000\nU 28.23174\ndensity 0\n"},
        {{"amplitude", "--result", "V", "--bm", "100", "--frequency", "100", "--turns", "10", "--ae", "50"},
         "V 22.2\n"},
        {{"amplitude", "--result", "Ua", "--bm", "100", "--le", "50", "--current", "0.1", "--turns", "10"},
         "Ua 2815.315\n"},
        {{"amplitude", "--result", "I", "--h", "100", "--le", "50", "--turns", "10"}, "I 0.3536068\n"},
        {{"amplitude", "--result", "Bs", "--voltage", "22.2", "--frequency", "100", "--ae", "50", "--turns", "10"},
         "Bs 100\n"},
        {{"air-coil", "--kind", "cylinder", "--diameter", "0.02", "--length", "0.04", "--turns", "50"}, "L 20.34375\n"},
        {{"air-coil", "--kind", "circular-toroid", "--section-diameter", "0.01", "--ring-diameter", "0.1", "--turns",
          "100"},
         "L 3.14789\n"},
        {{"air-coil", "--kind", "rectangular-toroid", "--outer-diameter", "0.04", "--inner-diameter", "0.02", "--turns",
          "100", "--height", "0.01"},
         "L 13.86294\n"},
        {{"temperature-rise", "--volume-loss", "100", "--copper-loss", "0.5", "--area", "20", "--volume", "10000"},
         "T 51.14211\n"},
    };
    for (const Case& c : cases) {
        // A copy, because the cases are const and the next line may add words.
        std::vector<std::string> words = c.words;
        // The permeability case lists only its core. Its winding comes from here, and the expected
        // AL of 25000 depends on these two values.
        if (words.front() == "permeability") words.insert(words.end(), {"--turns", "10", "--inductance", "2.5"});
        const Outcome o = RunCli(words);
        SCOPED_TRACE(words.front() + ": " + o.err);
        EXPECT_EQ(o.status, 0);
        // Must stop the test when the output is too short. The subtraction on the next line is
        // unsigned and would wrap to a huge offset, and substr would then throw.
        ASSERT_GE(o.out.size(), c.shown.size());
        // Only the end of the output is compared, because the shape calculations print their core
        // figures before the results.
        EXPECT_EQ(o.out.substr(o.out.size() - c.shown.size()), c.shown) << o.out;
    }
    // The frame of the shape calculations, as the window's four labels.
    EXPECT_NE(RunCli(Words({"weight", "--density", "4.8"}, kPq)).out.find("Ae 63.585  Le 43.5  Ve 2480.812  C1 "),
              std::string::npos);
}

// One line on stderr naming the option or word, nothing on stdout, exit 2.
TEST(CliCalculations, BadInputIsNamed) {
    const std::vector<std::string> ee_dims(kEe.begin() + 1, kEe.end());
    // The named text need only occur somewhere in the message, so wording around it can change
    // without touching these cases.
    struct Case {
        std::vector<std::string> words;
        std::string named;
    };
    // Each case is refused before any figure is worked out. A weight of one blank is bad input
    // here, while leaving --weight out altogether is allowed and gives density 0 in the worked
    // values above. Options that exist elsewhere, such as --density, are still unknown to a
    // calculation that does not read them.
    const Case cases[] = {
        {Words({"permeability", "--turns", "10"}, kEe), "--inductance"},
        {Words({"permeability", "--turns", "10", "--turns", "11", "--inductance", "1"}, kEe), "--turns is given twice"},
        {Words({"inductance", "--turns", "10", "--ue", "1", "--al", "2"}, kEe), "--ue and --al"},
        {Words({"inductance", "--turns", "10"}, kEe), "--ue or --al"},
        {Words({"permeability", "--turns", "10", "--inductance", "1", "--basis", "both"}, kEe), "--basis"},
        {Words({"permeability", "--turns", "x", "--inductance", "1"}, kEe), "--turns: \"x\" is not a number"},
        {Words({"permeability", "--turns", "", "--inductance", "1"}, kEe), "--turns: \"\" is not a number"},
        {Words({"loss-voltage", "--turns", "1", "--inductance", "1", "--bm", "1", "--frequency", "1", "--weight", " "},
               kEe),
         "--weight"},
        {Words({"permeability", "--turns", "10", "--inductance", "1", "--density", "4"}, kEe),
         "unknown option --density for permeability"},
        {Words({"permeability", "--core", "RM 8/I", "--turns", "10", "--inductance", "1"}, kEe), "not both"},
        {{"permeability", "--turns", "10", "--inductance", "1"}, "needs a core"},
        {{"permeability", "--core", "RM 99", "--turns", "10", "--inductance", "1"}, "RM 99"},
        {Words({"permeability", "--turns", "10", "--inductance", "1", "--basis", "iec"},
               {"UF,UU", "20", "10", "5", "8", "4", "6"}),
         "--basis iec"},
        {{"permeability", "EE,EF", "1", "2", "--turns", "10", "--inductance", "1"}, "EE,EF takes 6 dimensions"},
        {{"temperature-rise", "--volume-loss", "1", "--copper-loss", "1", "--area", "1", "--volume", "1", "extra"},
         "options only"},
        {{"amplitude", "--result", "X", "--bm", "1"}, "--result"},
        {{"amplitude", "--result", "I", "--h", "1", "--le", "1", "--turns", "1", "--bm", "1"}, "--bm is not read"},
        {{"air-coil", "--diameter", "1"}, "--kind is needed"},
        {Words({"shape", "--turns", "10"}, kEe), "unknown option --turns for shape"},
        {{"batch", "--calc", "nothing"}, "--calc: unknown calculation"},
        {{"permeability", "--turns"}, "--turns needs a value"},
        {{"permeability", "--core", "PQ 27/15", "--turns", "10", "--inductance", "1", "--basis", "iec"},
         "dimension J (the floor's width) is missing"},
        {{"gap", "E 42/21/15", "--al0", "3950", "--gap-mm", "65"}, "--gap-mm: 65 mm is beyond"},
        {{"gap", "--al0", "3950", "--gap-mm", "1"}, "gap needs a core"},
        {{"batch", "--calc", "gap", "--basis", "iec"}, "--basis is for the calculations on a core"},
    };
    for (const Case& c : cases) {
        const Outcome o = RunCli(c.words);
        SCOPED_TRACE(c.named);
        // Status 2 means the input was refused. Status 1 is kept for good input whose calculation
        // fails, as the next test shows.
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find(c.named), std::string::npos) << o.err;
        // The first line end must also be the last character, so the message is exactly one line.
        // Empty output would pass this check, since npos equals size() - 1 at size 0; the search
        // on the line above rules that out.
        EXPECT_EQ(o.err.find('\n'), o.err.size() - 1) << o.err;
    }
}

// Where the window shows its error box: exit 1, one line, and in JSON what
// was figured before the failure with "results": null.
TEST(CliCalculations, AFailedCalculationKeepsWhatCameBefore) {
    // Zero turns is a valid number, so it passes the input checks and fails only in the
    // calculation, where AL divides by the turns squared. The core's own figures, Ae 240 and Le
    // 74, were ready by then and must still be printed.
    const Outcome own = RunCli(Words({"permeability", "--turns", "0", "--inductance", "2.5", "--format", "json"}, kEe));
    EXPECT_EQ(own.status, 1);
    EXPECT_NE(own.out.find("\"frame\":{\"Ae\":\"240\",\"Le\":\"74\""), std::string::npos) << own.out;
    EXPECT_NE(own.out.find("\"results\":null}"), std::string::npos) << own.out;
    EXPECT_NE(own.err.find("permeability fails"), std::string::npos);
    // With every dimension zero the core's figures fail first. The frame itself is then null, and
    // the message names the shape instead of the calculation.
    const Outcome frame = RunCli({"permeability", "EE,EF", "0", "0", "0", "0", "0", "0", "--turns", "1", "--inductance",
                                  "1", "--format", "json"});
    EXPECT_EQ(frame.status, 1);
    EXPECT_NE(frame.out.find("\"frame\":null"), std::string::npos) << frame.out;
    EXPECT_NE(frame.err.find("the calculation of EE,EF fails"), std::string::npos) << frame.err;
    // The value starts with a dash but is still read as the option's value, so this ends as a
    // failed calculation with status 1 and not as bad input.
    EXPECT_EQ(RunCli(Words({"turns", "--inductance", "-2.5", "--ue", "2000"}, kEe)).status, 1);  // root of < 0
}

// A standard size on both bases: the IEC basis takes the size's figures,
// and weight stays on the classic volume.
TEST(CliCalculations, ACoreOnBothBases) {
    // Used as the tail for both runs, so that the basis is the one thing that differs between
    // them.
    const std::vector<std::string> winding = {"--core",       "RM 8/I", "--turns",  "10",
                                              "--inductance", "2.5",    "--format", "json"};
    const Outcome classic = RunCli(Words({"permeability"}, winding));
    const Outcome iec = RunCli(Words({"permeability", "--basis", "iec"}, winding));
    EXPECT_NE(classic.out.find("\"basis\":\"classic\",\"frame\":{\"Ae\":\"55.3896\""), std::string::npos)
        << classic.out;
    EXPECT_NE(iec.out.find("\"basis\":\"iec\",\"frame\":{\"Ae\":\"63.43983\""), std::string::npos) << iec.out;
    // AL comes from inductance and turns alone, so it stays 25000 on either basis although Ae
    // moves from 55.3896 to 63.43983.
    EXPECT_NE(classic.out.find("\"AL\":\"25000\""), std::string::npos);
    EXPECT_NE(iec.out.find("\"AL\":\"25000\""), std::string::npos);
    const auto weight = [](const char* basis) {
        return RunCli({"weight", "--core", "RM 8/I", "--density", "4.8", "--basis", basis}).out;
    };
    const std::string w = weight("classic"), wi = weight("iec");
    // Compares from the last "weight " to the end, which is the result line. The text before it
    // may differ with the basis, so whole outputs cannot be compared.
    EXPECT_EQ(w.substr(w.rfind("weight ")), wi.substr(wi.rfind("weight ")));
}

// A batch of measured cores gives, row by row, what the single commands give.
TEST(CliCalculations, ABatchOfMeasuredCoresIsTheSingleCommands) {
    // One pass over the library fills both the CSV and the list of single commands, so row i and
    // command i belong to the same core. Anything that skips a core has to come before both
    // additions.
    std::string csv = "core,turns,inductance\n";
    std::vector<std::vector<std::string>> singles;
    // Counts the cores taken, not those visited, and gives each its own winding: the first gets 5
    // turns and 0.100000, the hundredth 5 + 99 % 40 = 24 turns and 3.763000.
    int n = 0;
    for (const standard_cores::StandardCore& core : standard_cores::Library()) {
        const std::optional<standard_cores::ShapeFill> fill = standard_cores::FillShape(core);
        // Cores without dimensions to fill in are passed over, since they would fail in the
        // classic calculation and the batch is expected to end with status 0.
        if (!fill || fill->texts.empty()) continue;
        // The numbers are turned into text once and that text goes to both sides, so a difference
        // in the results cannot come from the inputs being rounded differently.
        const std::string turns = std::to_string(5 + n % 40), inductance = std::to_string(0.1 + n * 0.037);
        csv += "\"" + std::string(core.name) + "\"," + turns + "," + inductance + "\n";
        singles.push_back({"permeability", "--core", std::string(core.name), "--turns", turns, "--inductance",
                           inductance, "--format", "csv"});
        // Ends the loop after 100 cores, which bounds the number of single runs below.
        if (++n == 100) break;
    }
    const Outcome batch = RunCli({"batch", "--calc", "permeability"}, csv);
    EXPECT_EQ(batch.status, 0) << batch.err;
    const std::vector<std::string> rows = Rows(batch.out);
    // Has to hold before the loop, which uses one index for both lists.
    ASSERT_EQ(rows.size(), singles.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Outcome single = RunCli(singles[i]);
        // The headers must match too; otherwise equal rows could still stand under different
        // column names.
        EXPECT_EQ(batch.out.substr(0, batch.out.find('\n')), single.out.substr(0, single.out.find('\n')));
        EXPECT_EQ(rows[i], Rows(single.out).at(0)) << singles[i][2];
    }
}

// Rows that fail get their error and the batch goes on; the exit status is
// the worst row's; a header that names no column of the calculation stops
// it before any row.
TEST(CliCalculations, BatchRowsFailAlone) {
    // In order, the rows are: good with ue, good with al, both given (bad input), all dimensions
    // zero (failed calculation), and dim2 left out (bad input). That makes the 3 of 5 failed, 2
    // bad input and 1 calculation, checked at the end.
    const std::string csv =
        "shape,dim1,dim2,dim3,dim4,dim5,dim6,ue,al,turns\n"
        "\"EE,EF\",40,28,12,20,10,17,2000,,10\n"
        "\"EE,EF\",40,28,12,20,10,17,,2000,10\n"
        "\"EE,EF\",40,28,12,20,10,17,2000,2000,10\n"
        "\"EE,EF\",0,0,0,0,0,0,2000,,10\n"
        "\"EE,EF\",40,,12,20,10,17,2000,,10\n";
    const Outcome o = RunCli({"batch", "--calc", "inductance"}, csv);
    // Bad input (2) outranks the failed calculation (1), whichever row comes first.
    EXPECT_EQ(o.status, 2) << o.err;
    const std::vector<std::string> rows = Rows(o.out);
    ASSERT_EQ(rows.size(), 5u);
    // A dimension left out in the middle is named, and the row keeps what was given.
    EXPECT_NE(rows[4].find(",\"EE,EF\",40,,12,"), std::string::npos) << rows[4];
    EXPECT_NE(rows[4].find("dim2 is empty before dim6"), std::string::npos) << rows[4];
    // The commas on both sides make the search match a whole cell, so a longer number that merely
    // contains these digits does not pass.
    EXPECT_NE(rows[0].find(",0.8151159,"), std::string::npos) << rows[0];
    EXPECT_NE(rows[1].find(",0.2,"), std::string::npos) << rows[1];
    EXPECT_NE(rows[2].find("exclude each other"), std::string::npos) << rows[2];
    EXPECT_NE(rows[3].find("the calculation of EE,EF fails"), std::string::npos) << rows[3];
    EXPECT_NE(o.err.find("3 of 5 rows failed (2 bad input, 1 calculations)"), std::string::npos) << o.err;

    const Outcome iec = RunCli({"batch", "--calc", "permeability", "--basis", "iec", "--format", "json"},
                               "core,turns,inductance\n\"RM 8/I\",10,2.5\n");
    EXPECT_EQ(iec.status, 0);
    EXPECT_NE(iec.out.find("{\"line\":2,\"calculation\":\"permeability\""), std::string::npos) << iec.out;
    EXPECT_NE(iec.out.find("\"Ue\":\"11994.29\""), std::string::npos) << iec.out;

    // No output at all is expected, not even a header, because the column names are checked before
    // the first row is calculated.
    const Outcome header = RunCli({"batch", "--calc", "permeability"}, "core,turns,current\n\"RM 8/I\",10,1\n");
    EXPECT_EQ(header.status, 2);
    EXPECT_EQ(header.out, "");
    EXPECT_NE(header.err.find("\"current\" is no column of permeability"), std::string::npos) << header.err;
    // With --calc the header row is required, so empty input is bad input and not a batch of no
    // rows.
    EXPECT_EQ(RunCli({"batch", "--calc", "density"}, "").status, 2);
    // Without --calc a batch is what it always was.
    EXPECT_EQ(RunCli({"batch"}, "\"EE,EF\",40,28,12,20,10,17\n").status, 0);
}

// `gap`: AL from a gap and the gap from an AL, the figures as doubles in
// JSON, a target no gap reaches as a failed calculation, bad input named.
TEST(CliCalculations, GapBothWaysAndItsFailures) {
    // The size may stand as a plain word after gap; the run back below names it with --core, so
    // both ways are covered.
    const Outcome forward = RunCli({"gap", "ETD 29/16/10", "--al0", "2200", "--gap-mm", "0.5", "--format", "json"});
    EXPECT_EQ(forward.status, 0) << forward.err;
    for (const char* key :
         {"\"core\":\"ETD 29/16/10\"", "\"model\":\"mclyman\"", "\"gap_kind\":\"centre\"", "\"gap_mm\":0.5,",
          "\"al_nh\":", "\"ue\":", "\"fringing_factor\":", "\"al_no_fringing_nh\":"}) {
        EXPECT_NE(forward.out.find(key), std::string::npos) << key << "\n" << forward.out;
    }
    // The 8 is the length of "al_nh": with its quotes and colon. The opening quote in the search
    // keeps al_no_fringing_nh from matching.
    const std::string al = forward.out.substr(forward.out.find("\"al_nh\":") + 8);
    // Feeds the printed AL back as the target, cut at the comma after it. This should return the
    // gap the first run started from.
    const Outcome back = RunCli({"gap", "--core", "ETD 29/16/10", "--al0", "2200", "--target-al",
                                 al.substr(0, al.find(',')), "--format", "json"});
    EXPECT_EQ(back.status, 0) << back.err;
    const std::size_t at = back.out.find("\"gap_mm\":");
    // Without this stop, npos + 9 would wrap to a small offset and stod would read from the wrong
    // place. stod itself ends at the comma after the number.
    ASSERT_NE(at, std::string::npos) << back.out;
    // The tolerance is one part in a billion of 0.5, which needs the JSON to carry the figures at
    // nearly full double precision; the seven digits of the other calculations would not do.
    EXPECT_NEAR(std::stod(back.out.substr(at + 9)), 0.5, 0.5e-9) << back.out;
    // --spacer with no value after it counts as yes. The next run gives it "no", which must lead
    // back to a gap in the centre leg.
    const Outcome text = RunCli({"gap", "ETD 29/16/10", "--mui", "2000", "--gap-mm", "0.5", "--spacer"});
    EXPECT_NE(text.out.find("spacer in every leg"), std::string::npos) << text.out;
    EXPECT_NE(
        RunCli({"gap", "ETD 29/16/10", "--mui", "2000", "--gap-mm", "0.5", "--spacer", "no"}).out.find("centre leg"),
        std::string::npos);
    EXPECT_NE(text.out.find("\nAL "), std::string::npos) << text.out;

    // A gap can only lower AL, so a target of 3000 is out of reach from an ungapped 2200. The
    // words are valid, hence status 1, and JSON shows the figures as null.
    const Outcome unreachable =
        RunCli({"gap", "ETD 29/16/10", "--al0", "2200", "--target-al", "3000", "--format", "json"});
    EXPECT_EQ(unreachable.status, 1);
    EXPECT_NE(unreachable.err.find("no gap reaches the target AL"), std::string::npos) << unreachable.err;
    EXPECT_NE(unreachable.out.find("\"al_nh\":null"), std::string::npos) << unreachable.out;
    for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
             {"gap", "ETD 29/16/10", "--al0", "-1", "--gap-mm", "0.5"},
             {"gap", "ETD 29/16/10", "--al0", "2200", "--gap-mm", "x"},
             {"gap", "ETD 29/16/10", "--al0", "2200", "--mui", "2000", "--gap-mm", "1"},
             {"gap", "ETD 29/16/10", "--al0", "2200"},
             {"gap", "T 10/4.3/3.8", "--al0", "100", "--gap-mm", "1"},
         }) {
        const Outcome o = RunCli(words);
        // Index 3 is the value given to --al0 in each of these commands, so it exists for all of
        // them, though it does not tell every case apart.
        EXPECT_EQ(o.status, 2) << words[3];
        EXPECT_EQ(o.out, "");
    }
    // The batch form, row by row the single command.
    const Outcome batch = RunCli({"batch", "--calc", "gap"},
                                 "core,al0,gap-mm,spacer\n\"ETD 29/16/10\",2200,0.5,\n\"RM 8/I\",3300,0.3,yes\n");
    EXPECT_EQ(batch.status, 0) << batch.err;
    // An empty spacer cell leaves the option out, and "yes" must equal the bare --spacer. The
    // second batch row is the RM 8/I one, so it is compared with this run's single row.
    const Outcome single = RunCli({"gap", "RM 8/I", "--al0", "3300", "--gap-mm", "0.3", "--spacer", "--format", "csv"});
    EXPECT_EQ(Rows(batch.out).at(1), Rows(single.out).at(0));
}
