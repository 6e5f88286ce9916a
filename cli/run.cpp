#include "cli/run.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "cli/arguments.hpp"
#include "cli/batch.hpp"
#include "cli/calculations.hpp"
#include "cli/csv.hpp"
#include "cli/evaluation.hpp"
#include "cli/messages.hpp"
#include "cli/output.hpp"
#include "cli/output_materials.hpp"
#include "materials/lookup.hpp"
#include "numbers/number_text.hpp"
#include "cli/shape_names.hpp"
#include "cli/standard_sizes.hpp"
#include "numbers/calculation_error.hpp"
#include "standard_cores/family_checks.hpp"
#include "numbers/folded_name.hpp"

namespace corecalc::cli {
namespace {

constexpr std::string_view kProgram = "corecalc-cli: ";

// A cell of a batch to be read as a number: NumberCell's text, or bad input
// naming the row and the column.
std::string NumberCellText(const std::string& cell, char delimiter, std::size_t line, std::string_view column) {
    const OrReason<std::string> text = NumberCell(cell, delimiter);
    if (!text)
        throw InputError(RowName(line) + ", column " + std::string(column) + ": " + Quoted(cell) + " " + text.reason());
    return *text;
}

// `batch`: CSV rows SHAPE,DIM,... in, a row of figures out per row.
int ShapeBatch(std::string_view file, Format format, std::istream& in, std::ostream& out, std::ostream& err) {
    BatchSource source(file, in);
    const char delimiter = source.Delimiter();
    if (format != Format::Json) out << BatchHeader(delimiter);
    bool first = true;
    BatchRows rows;
    rows.skip = [&first](const CsvRecord& record) {
        const bool header =
            first && record.error.empty() && FoldedName(record.fields.front()) == "shape";
        first = false;
        return header;
    };
    rows.row = [format, delimiter](const CsvRecord& record) -> BatchRowOutput {
        const std::span<const std::string> input = record.fields;
        const ShapeEntry* shape = nullptr;
        std::optional<ShapeReport> report;
        std::string error = record.error;
        int status = error.empty() ? kDone : kBadInput;
        if (status == kDone) {
            try {
                shape = &ShapeNamed(input.front());
                std::vector<std::string> dims;
                for (std::size_t i = 1; i < input.size(); ++i) {
                    dims.push_back(NumberCellText(input[i], delimiter, record.line, "dim" + std::to_string(i)));
                }
                report = EvaluateShape(*shape, dims);
            } catch (const InputError& e) {
                error = e.what();
                status = kBadInput;
            } catch (const CalculationError&) {
                error = CalculationFailure(*shape);
                status = kCalculationFailed;
            }
        }
        return {BatchRow(format, record.line, input, shape, report ? &*report : nullptr, error, delimiter), status};
    };
    rows.failed = [format, delimiter](const CsvRecord& record, std::string_view error) {
        return BatchRow(format, record.line, record.fields, nullptr, nullptr, error, delimiter);
    };
    return RunBatch(source, rows, out, err);
}

// "permeability, inductance, ...".
std::string CalculationList() {
    std::string names;
    for (const Calculation& c : Calculations()) names += (names.empty() ? "" : ", ") + std::string(c.name);
    return names;
}

// "core, shape, dim1-dim11, basis, turns": a calculation's input columns.
std::string ColumnList(const Calculation& calculation) {
    std::string out;
    for (const std::string& column : CalcInputColumns(calculation)) {
        if (column.starts_with("dim") && column != "dim1") {
            if (column == "dim" + std::to_string(kDimensionFieldCount)) out += "-" + column;
            continue;
        }
        out += (out.empty() ? "" : ", ") + column;
    }
    return out;
}

// The columns a batch header names, folded: each a column of the
// calculation, or one --keep names (whose name the layout takes as the
// header gives it, and whose place here is empty); none twice. Every name
// --keep gives must be a column of the header and none of the
// calculation's.
std::vector<std::string> HeaderColumns(const Calculation& calculation, const CsvRecord& header,
                                       const CalcOptions& arguments, CalcBatchLayout& layout) {
    if (!header.error.empty()) throw InputError("the header row: " + header.error);
    const std::vector<std::string> known = CalcInputColumns(calculation);
    std::vector<std::string> keep;
    if (const auto names = arguments.find("keep"); names != arguments.end()) {
        for (std::size_t start = 0; start <= names->second.size();) {
            const std::size_t end = std::min(names->second.find(',', start), names->second.size());
            keep.push_back(FoldedName(std::string_view(names->second).substr(start, end - start)));
            if (keep.back().empty()) throw InputError("--keep: a column name is empty in " + Quoted(names->second));
            if (std::find(known.begin(), known.end(), keep.back()) != known.end()) {
                throw InputError("--keep: " + Quoted(keep.back()) + " is a column of " + std::string(calculation.name) +
                                 ", written in its own place");
            }
            start = end + 1;
        }
    }
    std::vector<std::string> columns, named;
    for (const std::string& cell : header.fields) {
        const std::string name = FoldedName(cell);
        if (std::find(named.begin(), named.end(), name) != named.end()) {
            throw InputError("the header row names " + Quoted(cell) + " twice");
        }
        named.push_back(name);
        if (std::find(keep.begin(), keep.end(), name) != keep.end()) {
            layout.kept.push_back(cell);
            columns.emplace_back();
        } else if (std::find(known.begin(), known.end(), name) != known.end()) {
            columns.push_back(name);
        } else {
            throw InputError("the header row: " + Quoted(cell) + " is no column of " + std::string(calculation.name) +
                             " (its columns: " + ColumnList(calculation) +
                             "); to pass a column through unchanged, name it with --keep");
        }
    }
    for (const std::string& name : keep) {
        if (std::find(named.begin(), named.end(), name) == named.end()) {
            throw InputError("--keep: the header row has no column " + Quoted(name));
        }
    }
    return columns;
}

// Whether a column of a calculation's batch holds a number: a dimension, or
// an input read as one.
bool IsNumberColumn(const Calculation& calculation, std::string_view column) {
    if (column.starts_with("dim")) return true;
    const CalcInput* input = calculation.Input(column);
    return input != nullptr && IsNumberReading(input->reading);
}

// A row of `batch --calc` as a calculation's operands and options, and its
// cells of the kept columns; the error where the dimensions given make no
// core or a number cell has a comma it cannot read.
struct CalcRowInput {
    std::vector<std::string> operands;
    CalcOptions options;
    std::vector<std::string> kept;
    std::string error;
};
CalcRowInput ReadCalcRow(const Calculation& calculation, const std::vector<std::string>& columns,
                         const CsvRecord& record, const CalcOptions& arguments, char delimiter) {
    CalcRowInput row;
    for (const char* option : {"basis", "sheet"}) {
        if (const auto given = arguments.find(option); given != arguments.end()) row.options.insert(*given);
    }
    std::string shape;
    std::vector<std::string> dims(static_cast<std::size_t>(kDimensionFieldCount));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string cell = i < record.fields.size() ? record.fields[i] : std::string();
        if (columns[i].empty()) {
            row.kept.push_back(cell);
            continue;
        }
        if (cell.empty()) continue;  // an empty cell is an option not given
        std::string text = cell;
        if (IsNumberColumn(calculation, columns[i])) {
            try {
                text = NumberCellText(cell, delimiter, record.line, columns[i]);
            } catch (const InputError& e) {
                if (row.error.empty()) row.error = e.what();
            }
        }
        if (columns[i] == "shape") {
            shape = text;
        } else if (columns[i].starts_with("dim")) {
            dims[static_cast<std::size_t>(std::stoi(columns[i].substr(3)) - 1)] = text;
        } else {
            row.options[columns[i]] = text;
        }
    }
    const auto last = std::find_if(dims.rbegin(), dims.rend(), [](const std::string& d) { return !d.empty(); });
    const std::size_t count = static_cast<std::size_t>(dims.rend() - last);
    for (std::size_t i = 0; i < count && row.error.empty(); ++i) {
        if (dims[i].empty()) row.error = "dim" + std::to_string(i + 1) + " is empty before dim" + std::to_string(count);
    }
    if (count > 0 && shape.empty() && row.error.empty()) row.error = "dimensions are given without a shape";
    if (!shape.empty()) {
        row.operands.push_back(shape);
        row.operands.insert(row.operands.end(), dims.begin(), dims.begin() + static_cast<std::ptrdiff_t>(count));
    }
    return row;
}

// `batch --calc NAME`: a header row naming the columns (the calculation's
// input names, and shape, dim1-dim11 or core on a core), then a row per
// calculation.
int CalcBatch(const Calculation& calculation, std::string_view file, const CalcOptions& arguments, Format format,
              std::istream& in, std::ostream& out, std::ostream& err) {
    BatchSource source(file, in);
    CsvRecord header;
    if (!source.Next(header, 0)) {
        throw InputError(source.name() + " is empty: batch --calc needs a header row naming its columns");
    }
    CalcBatchLayout layout;
    layout.delimiter = source.Delimiter();
    const std::vector<std::string> columns = HeaderColumns(calculation, header, arguments, layout);
    if (format != Format::Json) out << CalcBatchHeader(calculation, layout);

    // The row as given, for a row that got no further than its input.
    const auto given = [&calculation](const CalcRowInput& input) {
        CalcReport report;
        report.calculation = &calculation;
        report.options = input.options;
        report.operands = input.operands;
        return report;
    };
    BatchRows rows;
    const auto read = [&](const CsvRecord& record) {
        return ReadCalcRow(calculation, columns, record, arguments, layout.delimiter);
    };
    rows.row = [&](const CsvRecord& record) -> BatchRowOutput {
        const CalcRowInput input = read(record);
        const auto row = [&](const CalcReport& report, std::string_view error) {
            return CalcBatchRow(format, record.line, report, error, layout, input.kept);
        };
        std::string error = record.error;
        if (error.empty() && record.fields.size() > columns.size()) error = "the row has more cells than the header";
        if (error.empty()) error = input.error;
        if (!error.empty()) return {row(given(input), error), kBadInput};
        try {
            const CalcReport report = Calculate(calculation, input.operands, input.options);
            return {row(report, report.failure), report.failure.empty() ? kDone : kCalculationFailed, report.warnings};
        } catch (const InputError& e) {
            return {row(given(input), e.what()), kBadInput};
        }
    };
    rows.failed = [&](const CsvRecord& record, std::string_view error) {
        const CalcRowInput input = read(record);
        return CalcBatchRow(format, record.line, given(input), error, layout, input.kept);
    };
    return RunBatch(source, rows, out, err);
}

int Batch(const Arguments& arguments, std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string_view file =
        arguments.operands.empty() ? std::string_view() : std::string_view(arguments.operands.front());
    const Format format = arguments.format.value_or(Format::Csv);
    const auto calc = arguments.values.find("calc");
    if (calc == arguments.values.end()) return ShapeBatch(file, format, in, out, err);
    const Calculation* calculation = CalculationNamed(calc->second);
    if (calculation == nullptr) {
        throw InputError("--calc: unknown calculation " + Quoted(calc->second) + " (" + CalculationList() + ")");
    }
    for (const char* option : {"basis", "sheet"}) {
        if (!calculation->on_core && arguments.values.contains(option)) {
            throw InputError("--" + std::string(option) + " is for the calculations on a core, not " + calc->second);
        }
    }
    return CalcBatch(*calculation, file, arguments.values, format, in, out, err);
}

}  // namespace

int Run(std::span<const std::string_view> words, std::istream& in, std::ostream& out, std::ostream& err) {
    const ShapeEntry* shape = &CatalogueEntry(CoreShape::EeEf);  // for the message of a failed calculation
    try {
        const Arguments arguments = ParseArguments(words);
        if (arguments.help) {
            out << UsageText();
            return kDone;
        }
        if (arguments.version) {
            out << "corecalc-cli " << CORECALC_VERSION << "\n";
            return kDone;
        }
        const std::vector<std::string>& operands = arguments.operands;
        std::string text;
        switch (*arguments.command) {
            case Command::Shape: {
                shape = &ShapeNamed(operands.front());
                const ShapeReport report = EvaluateShape(*shape, std::span(operands).subspan(1));
                text = ShapeOutput(report, operands, arguments.format.value_or(Format::Text));
                break;
            }
            case Command::Core: {
                const standard_cores::StandardCore& core = FindCore(operands.front());
                if (const auto filled = ShapeFilled(core)) shape = &CatalogueEntry(*filled);
                text = CoreOutput(EvaluateCore(core), arguments.format.value_or(Format::Text));
                break;
            }
            case Command::List:
                text = ListOutput(CoresOfFamily(operands.empty() ? "" : operands.front()),
                                  arguments.format.value_or(Format::Text));
                break;
            case Command::Families:
                text = FamiliesOutput(standard_cores::FamilyChecks(), arguments.format.value_or(Format::Text));
                break;
            case Command::Materials: {
                const auto maker = arguments.values.find("maker");
                const std::vector<const materials::Material*> list =
                    materials::MaterialsOf(maker == arguments.values.end() ? "" : maker->second);
                if (list.empty()) {
                    throw InputError("--maker: no materials of " + Quoted(maker->second) +
                                     " (Ferroxcube, TDK or Fair-Rite)");
                }
                text = MaterialsOutput(list, arguments.format.value_or(Format::Text));
                break;
            }
            case Command::Material: {
                const OrReason<const materials::Material*> material = materials::MaterialNamed(operands.front());
                if (!material) throw InputError(material.reason());
                std::optional<double> temperature;
                if (const auto t = arguments.values.find("temperature"); t != arguments.values.end()) {
                    try {
                        temperature = ParseDouble(t->second);
                    } catch (const CalculationError&) {
                        throw InputError("--temperature: " + Quoted(t->second) + " is not a number (°C)");
                    }
                }
                text = MaterialOutput(**material, temperature, arguments.format.value_or(Format::Text));
                break;
            }
            case Command::Batch: return Batch(arguments, in, out, err);
            case Command::Calculate: {
                const CalcReport report = Calculate(*arguments.calculation, operands, arguments.values);
                for (const std::string& warning : report.warnings) err << kWarningPrefix << warning << "\n";
                out << CalcOutput(report, arguments.format.value_or(Format::Text), report.failure);
                if (report.failure.empty()) return kDone;
                err << kProgram << report.failure << "\n";
                return kCalculationFailed;
            }
        }
        out << text;
        return kDone;
    } catch (const InputError& e) {
        err << kProgram << e.what() << "\n";
        return kBadInput;
    } catch (const CalculationError&) {
        err << kProgram << CalculationFailure(*shape) << "\n";
        return kCalculationFailed;
    } catch (const std::exception& e) {
        err << kProgram << InternalErrorText(e) << "\n";
        return kInternalError;
    }
}

}  // namespace corecalc::cli
