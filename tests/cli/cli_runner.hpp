// corecalc-cli run in-process on words and a standard input.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/run.hpp"

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The views point into words, which outlive the call. The input is empty by default, so a command
// that reads it meets the end at once.
inline Outcome RunCli(const std::vector<std::string>& words, const std::string& input = "") {
    std::vector<std::string_view> views(words.begin(), words.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = corecalc::cli::Run(views, in, out, err);
    return {status, out.str(), err.str()};
}
