// How fast numbers become their display text and typed text becomes numbers:
// every screen of the program goes through both.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "numeric/number_syntax.hpp"
#include "numeric/number_text.hpp"

namespace {

// Random bit patterns, not random magnitudes, spread the values over the whole exponent range and
// both signs; the fixed seed repeats them every run.
std::vector<float> sample_values() {
    std::mt19937 random(1234);
    std::vector<float> values;
    while (values.size() < 4096) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // A NaN fails the first test; an infinity fails the second, since infinity minus itself is
        // NaN.
        if (value == value && value - value == 0.0f) values.push_back(value);  // finite only
    }
    return values;
}

void NumberText(benchmark::State& state) {
    const std::vector<float> values = sample_values();
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelvaronic::number_text(values[at]));
        // Wraps from 4095 to 0, so the loop can run any number of iterations.
        at = (at + 1) % values.size();
    }
}
BENCHMARK(NumberText);

void ScanNumber(benchmark::State& state) {
    // Each iteration scans one text, so the reported time is a mean over these six forms.
    const std::vector<std::string> texts = {"45", "0.5", "1.307E-3", " 997.7", "-12345.678", "&H1F"};
    std::size_t at = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelvaronic::scan_number(texts[at], 0));
        at = (at + 1) % texts.size();
    }
}
BENCHMARK(ScanNumber);

}  // namespace

BENCHMARK_MAIN();
