// `materials` and `material`: the makers' ferrite materials on the command
// line, with doc/materials.md's table held to the program's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli/json.hpp"
#include "materials/lookup.hpp"
#include "tests/cli/cli_runner.hpp"

namespace {

using corecalc::cli::Json;

// Runs the words and parses what they printed. The status is checked with an EXPECT, so after a
// failed run the parse is still tried, and the run's error text is already in the test's report.
Json JsonOf(const std::vector<std::string>& words) {
    const Outcome run = RunCli(words);
    EXPECT_EQ(run.status, 0) << run.err;
    return Json::parse(run.out);
}

}  // namespace

TEST(CliMaterials, OneRowAMaterialWithItsVerdict) {
    const Json all = JsonOf({"materials", "--format", "json"});
    ASSERT_TRUE(all.is_array());
    EXPECT_EQ(all.size(), corecalc::materials::Materials().size());
    // This count is pinned, so adding or removing a TDK material means changing it, while the
    // total above follows the library.
    EXPECT_EQ(JsonOf({"materials", "--maker", "tdk", "--format=json"}).size(), 31u);
    const Json& first = all.front();
    for (const char* key : {"name", "maker", "composition", "mu_i_25", "bsat_25_mT", "bsat_100_mT", "bsat_H_A_m",
                            "curie_C", "density_kg_m3", "loss_verdict", "worst_ratio"}) {
        EXPECT_TRUE(first.contains(key)) << key;
    }
    for (const Json& m : all) {
        const std::string verdict = m["loss_verdict"];
        EXPECT_TRUE(verdict == "borne_out" || verdict == "contradicted" || verdict == "unchecked") << verdict;
        // The ratio goes with the verdict: it is null exactly when nothing was checked, so a row
        // that is borne out or contradicted has to carry one.
        EXPECT_EQ(m["worst_ratio"].is_null(), verdict == "unchecked") << m["name"];
    }
    const Outcome csv = RunCli({"materials", "--format", "csv"});
    // Just the start of the header is pinned; columns added after these leave the check standing.
    EXPECT_TRUE(csv.out.starts_with("name,maker,composition,mu_i_25,")) << csv.out.substr(0, 80);

    const Outcome unknown = RunCli({"materials", "--maker", "nobody"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("Ferroxcube, TDK or Fair-Rite"), std::string::npos) << unknown.err;
    EXPECT_EQ(RunCli({"materials", "--temperature", "25"}).status, 2);  // an option of `material`

    std::ifstream in(std::string(CORECALC_SOURCE_DIR) + "/doc/materials.md");
    std::stringstream readme;
    readme << in.rdbuf();
    // The whole text output has to stand in the document as one unbroken run, so a changed space
    // or line end fails too. If the document cannot be opened, the searched text is empty and the
    // table is not found.
    EXPECT_NE(readme.str().find(RunCli({"materials"}).out), std::string::npos)
        << "doc/materials.md's table of materials differs from `corecalc-cli materials`: paste its output there";
}

TEST(CliMaterials, OneMaterialWhole) {
    // The maker may stand before the name, and case does not count. 80 degrees lies within the
    // curves of N87, so both values at the temperature are numbers and the note is null.
    const Json n87 = JsonOf({"material", "tdk n87", "--format", "json", "--temperature", "80"});
    EXPECT_EQ(n87["name"], "N87");
    for (const char* key : {"mu_i", "bsat", "complex_mu", "loss_sets", "printed", "faults"}) {
        EXPECT_TRUE(n87[key].is_array()) << key;
    }
    EXPECT_FALSE(n87["printed"].empty());
    EXPECT_EQ(n87["printed"][0]["kind"], "max");
    EXPECT_TRUE(n87["mu_i_at_T"].is_number());
    EXPECT_TRUE(n87["bsat_at_T_mT"].is_number());
    EXPECT_TRUE(n87["at_T_note"].is_null());
    EXPECT_EQ(n87["loss_sets"][0]["f_min_Hz"], 1);

    // Outside its curves, no value, and the note says why.
    const Json hot = JsonOf({"material", "N87", "--format=json", "--temperature", "400"});
    EXPECT_TRUE(hot["mu_i_at_T"].is_null());
    EXPECT_NE(hot["at_T_note"].get<std::string>().find("outside the curve"), std::string::npos);

    // A corrected record says so.
    const Json fr3f3 = JsonOf({"material", "3f3", "--format=json"});
    bool corrected = false;
    // One fault with the rule "correction" is enough, wherever it stands in the list.
    for (const Json& fault : fr3f3["faults"]) corrected = corrected || fault["rule"] == "correction";
    EXPECT_TRUE(corrected) << fr3f3["faults"];
    EXPECT_GT(fr3f3["bsat_25_mT"].get<double>(), fr3f3["bsat_100_mT"].get<double>());

    // The maker's printed properties beside the data's, where a sheet was read.
    EXPECT_TRUE(n87["printed_properties"].is_null());
    const Json pc200 = JsonOf({"material", "PC200", "--format=json"});
    EXPECT_EQ(pc200["printed_properties"]["mu_i"], 800);
    EXPECT_NE(pc200["printed_properties"]["source"].get<std::string>().find("TDK"), std::string::npos);

    const Outcome unknown = RunCli({"material", "N8"});
    EXPECT_EQ(unknown.status, 2);
    // N8 is the beginning of N87 but does not select it: an incomplete name is bad input, answered
    // with the nearest names.
    EXPECT_NE(unknown.err.find("the nearest"), std::string::npos) << unknown.err;
    EXPECT_EQ(RunCli({"material", "N87", "--temperature", "hot"}).status, 2);
    EXPECT_EQ(RunCli({"material"}).status, 2);
    const Outcome text = RunCli({"material", "3C95"});
    EXPECT_NE(text.out.find("Ferroxcube 3C95 (MnZn)"), std::string::npos) << text.out;
}
