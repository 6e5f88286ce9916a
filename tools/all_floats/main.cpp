// Checks the number texts on 32-bit float bit patterns, every finite one by
// default. For each value x:
//
//   - ResultText(x) is the general text's digits written out without
//     exponent (worked out here from the general text, apart from the
//     library's own writing), so a result label and the general text never
//     tell two numbers;
//   - ParseSingle(GeneralNumberText(x)) is a float whose general text is the
//     same seven digits;
//   - ToPlainDecimal(x) is a plain number: an optional "-", "0" or digits
//     without a leading zero, then optionally "." and digits not ending in
//     "0"; no exponent, no other character; and it reads back with
//     ParseSingle to the same seven digits.
//
// Sixteen values, near 1e-38 and 1e28, break the two read-backs, all in one
// way that is checked instead (see kKnownPlaces).
//
//   all_floats                 every finite pattern (about 4.28e9)
//   all_floats --sample        every 4093rd pattern, and every pattern within
//                              2048 of each power of ten, of the largest float
//                              and of zero, both signs
//   all_floats --sample K      the same with every K-th pattern
//   --threads N                worker threads (default: all cores)
//
// Exit status 0 when every checked value passes, 1 on any failure, 2 on a bad
// command line.

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numbers/number_text.hpp"
#include "tests/numbers/number_forms.hpp"

namespace {

using corecalc::GeneralNumberText;
using corecalc::ParseSingle;
using corecalc::ResultText;
using corecalc::ToPlainDecimal;

constexpr uint64_t kPatternCount = uint64_t{1} << 32;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

enum Fault { kResultDiffers, kGeneralReadBack, kPlainForm, kPlainReadBack, kThrew, kKnownChanged, kFaultCount };
constexpr const char* kFaultNames[kFaultCount] = {
    "ResultText is not the general text written out",
    "general text reads back to other digits",
    "plain text is not a plain number",
    "plain text reads back to other digits",
    "an operation threw",
    "a known deviation changed",
};

struct Tally {
    std::atomic<uint64_t> checked{0};
    std::atomic<uint64_t> skipped{0};  // infinities and NaNs
    std::atomic<uint64_t> faults[kFaultCount]{};
    std::atomic<uint64_t> failed_values{0};
    std::atomic<uint64_t> known{0};  // values at the known places, deviating as expected
    std::mutex report_mutex;
    int reported = 0;
};

constexpr int kMaxReported = 100;

// One line per failing value, naming every check it fails.
void Report(Tally& tally, uint32_t bits, const std::string& faults) {
    std::lock_guard lock(tally.report_mutex);
    if (tally.reported++ >= kMaxReported) return;
    std::fprintf(stderr, "FAIL 0x%08" PRIx32 " (%.9g):%s\n", bits, static_cast<double>(std::bit_cast<float>(bits)),
                 faults.c_str());
}

// The two places where a seven-digit text does not read back to its own
// digits (which is why ResultText does not read its text back). 1E-38 and 1E+28 are nearer to the float below them than
// to the one above, and that float's text is 9.999999E-39 (9.999999E+27): the floats there lie further apart than a
// unit of the seventh digit (1.4e-45 against 1e-45 among the subnormals below 1e-38; 2^70 = 1.18e21 against 1e21 below
// 1e28). So the floats just above each power of ten, whose text is "1E-38" ("1E+28"), read back as 9.999999E-39
// (9.999999E+27). The whole run finds these and no others; both signs. A value here must deviate in exactly that way.
struct KnownPlace {
    uint32_t first, last;  // magnitude bits
    std::string_view read_back;
};
constexpr KnownPlace kKnownPlaces[] = {
    {0x006ce3efu, 0x006ce3f2u, "9.999999E-39"},
    {0x6e013f3au, 0x6e013f3du, "9.999999E+27"},
};

const KnownPlace* KnownPlaceOf(uint32_t bits) {
    const uint32_t magnitude = bits & 0x7fffffffu;
    for (const KnownPlace& place : kKnownPlaces) {
        if (magnitude >= place.first && magnitude <= place.last) return &place;
    }
    return nullptr;
}

// The general text written out without exponent: "-1.234568E+07" is
// "-12345680", "1.5E-05" "0.000015", ".5" "0.5"; a positional text is kept
// but for a leading "0" before its point. Worked out on the text alone.
std::string WrittenOut(std::string_view general) {
    std::string sign;
    if (!general.empty() && general.front() == '-') {
        sign = "-";
        general.remove_prefix(1);
    }
    const size_t e = general.find('E');
    if (e == std::string_view::npos) {
        std::string text(general);
        if (!text.empty() && text.front() == '.') text.insert(text.begin(), '0');
        return sign + text;
    }
    std::string digits;
    for (char c : general.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::stoi(std::string(general.substr(e + 1)));
    std::string text;
    if (exponent < 0) {
        text = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    } else {
        const size_t before_point = static_cast<size_t>(exponent) + 1;
        text = digits.substr(0, std::min(before_point, digits.size()));
        if (digits.size() < before_point) text.append(before_point - digits.size(), '0');
        if (digits.size() > before_point) text += "." + digits.substr(before_point);
    }
    return sign + text;
}

void Check(uint32_t bits, Tally& tally) {
    const float x = std::bit_cast<float>(bits);
    unsigned found = 0;  // one bit per Fault
    std::string details;
    const auto fault = [&](Fault f, const std::string& detail) {
        found |= 1u << f;
        details += std::string(" ") + kFaultNames[f] + " (" + detail + ");";
    };
    std::string general_again;
    try {
        const std::string general = GeneralNumberText(x);
        const std::string plain = ToPlainDecimal(x);
        const std::string result = ResultText(x);
        const std::string written_out = WrittenOut(general);
        if (result != written_out) fault(kResultDiffers, result + " vs " + general + " = " + written_out);
        general_again = GeneralNumberText(ParseSingle(general));
        if (general_again != general) fault(kGeneralReadBack, general + " -> " + general_again);
        if (!corecalc::forms::IsPlainNumber(plain)) {
            fault(kPlainForm, plain);
        } else {
            const std::string from_plain = GeneralNumberText(ParseSingle(plain));
            if (from_plain != general) fault(kPlainReadBack, from_plain);
        }
    } catch (const std::exception& e) {
        fault(kThrew, e.what());
    }

    if (const KnownPlace* place = KnownPlaceOf(bits)) {
        constexpr unsigned kExpected = 1u << kGeneralReadBack | 1u << kPlainReadBack;
        std::string expected_read_back = std::signbit(x) ? "-" : "";
        expected_read_back.append(place->read_back);
        if (found == kExpected && general_again == expected_read_back) {
            tally.known.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        fault(kKnownChanged, "expected the text to read back as " + expected_read_back);
    }
    if (found == 0) return;
    for (int f = 0; f < kFaultCount; ++f) {
        if (found & 1u << f) tally.faults[f].fetch_add(1, std::memory_order_relaxed);
    }
    tally.failed_values.fetch_add(1, std::memory_order_relaxed);
    Report(tally, bits, details);
}

// A run of patterns first, first + stride, ... (count of them), taken by one
// worker at a time.
struct Chunk {
    uint64_t first;
    uint64_t count;
    uint64_t stride;
};

void AddRun(std::vector<Chunk>& chunks, uint64_t first, uint64_t count, uint64_t stride) {
    constexpr uint64_t kChunkSize = 1 << 16;
    for (uint64_t done = 0; done < count; done += kChunkSize) {
        chunks.push_back({first + done * stride, std::min(kChunkSize, count - done), stride});
    }
}

// Patterns within `radius` of `center` on both sides, clipped to the range of
// its sign.
void AddWindow(std::vector<Chunk>& chunks, uint32_t center, uint32_t radius) {
    const uint64_t sign = center & 0x80000000u;
    const uint64_t magnitude = center & 0x7fffffffu;
    const uint64_t low = magnitude > radius ? magnitude - radius : 0;
    const uint64_t high = std::min<uint64_t>(magnitude + radius, 0x7fffffffu);
    AddRun(chunks, sign | low, high - low + 1, 1);
}

std::vector<Chunk> SampleChunks(uint64_t stride) {
    std::vector<Chunk> chunks;
    AddRun(chunks, 0, (kPatternCount + stride - 1) / stride, stride);
    constexpr uint32_t kRadius = 2048;
    for (uint32_t sign : {0u, 0x80000000u}) {
        AddWindow(chunks, sign, kRadius);                                           // zero, the subnormals
        AddWindow(chunks, sign | std::bit_cast<uint32_t>(3.4028235e38f), kRadius);  // the largest float
        for (int e = -45; e <= 38; ++e) {
            const float power = std::strtof(("1e" + std::to_string(e)).c_str(), nullptr);
            AddWindow(chunks, sign | std::bit_cast<uint32_t>(power), kRadius);
        }
    }
    return chunks;
}

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: all_floats [--sample [K]] [--threads N]\n");
    std::exit(2);
}

uint64_t PositiveNumber(const char* text) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || *end != '\0' || value == 0 || value >= kPatternCount) Usage();
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    bool sample = false;
    uint64_t stride = 4093;  // odd and far from a power of two: the sample meets every exponent and low mantissa bit
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--sample") {
            sample = true;
            if (i + 1 < argc && IsDigit(argv[i + 1][0])) stride = PositiveNumber(argv[++i]);
        } else if (arg == "--threads" && i + 1 < argc) {
            threads = static_cast<unsigned>(PositiveNumber(argv[++i]));
        } else {
            Usage();
        }
    }

    std::vector<Chunk> chunks;
    if (sample) {
        chunks = SampleChunks(stride);
    } else {
        AddRun(chunks, 0, kPatternCount, 1);
    }
    uint64_t total = 0;
    for (const Chunk& c : chunks) total += c.count;
    std::printf("all_floats: %" PRIu64 " patterns (%s), %u threads\n", total, sample ? "fixed sample" : "every pattern",
                threads);
    std::fflush(stdout);

    Tally tally;
    std::atomic<size_t> next_chunk{0};
    std::atomic<unsigned> running{threads};
    std::mutex done_mutex;
    std::condition_variable done;
    const auto start = std::chrono::steady_clock::now();

    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (size_t i; (i = next_chunk.fetch_add(1)) < chunks.size();) {
                const Chunk& c = chunks[i];
                uint64_t finite = 0;
                for (uint64_t k = 0; k < c.count; ++k) {
                    const auto bits = static_cast<uint32_t>(c.first + k * c.stride);
                    if (!std::isfinite(std::bit_cast<float>(bits))) continue;
                    Check(bits, tally);
                    ++finite;
                }
                tally.checked.fetch_add(finite, std::memory_order_relaxed);
                tally.skipped.fetch_add(c.count - finite, std::memory_order_relaxed);
            }
            if (running.fetch_sub(1) == 1) {
                std::lock_guard lock(done_mutex);
                done.notify_one();
            }
        });
    }

    const auto seconds_since_start = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    {
        std::unique_lock lock(done_mutex);
        while (!done.wait_for(lock, std::chrono::seconds(10), [&] { return running.load() == 0; })) {
            const uint64_t seen = tally.checked.load() + tally.skipped.load();
            const double elapsed = seconds_since_start();
            const double left = seen ? elapsed * static_cast<double>(total - seen) / static_cast<double>(seen) : 0;
            std::printf("  %5.1f%%  %" PRIu64 " checked  %" PRIu64 " failing  %.0f s, about %.0f s to go\n",
                        100.0 * static_cast<double>(seen) / static_cast<double>(total), tally.checked.load(),
                        tally.failed_values.load(), elapsed, left);
            std::fflush(stdout);
        }
    }
    for (std::thread& w : workers) w.join();

    const uint64_t failures = tally.failed_values.load();
    std::printf("all_floats: %" PRIu64 " finite values checked, %" PRIu64 " non-finite patterns skipped, %" PRIu64
                " failing, %" PRIu64 " at the known places near 1e-38 and 1e28, %.1f s\n",
                tally.checked.load(), tally.skipped.load(), failures, tally.known.load(), seconds_since_start());
    for (int f = 0; f < kFaultCount; ++f) {
        if (tally.faults[f] != 0) std::printf("  %" PRIu64 " x %s\n", tally.faults[f].load(), kFaultNames[f]);
    }
    return failures == 0 ? 0 : 1;
}
