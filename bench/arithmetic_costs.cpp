// The cost of each operation of the arithmetic model, in nanoseconds, the
// portable code beside the x87 unit's own instructions for the same road (on
// x86-64 only: the x87 is here for the comparison, never in the program).
// Operands are singles of the program's ranges; each figure is the mean over
// a few million calls.
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "numeric/extended.hpp"

namespace {

using namespace zelvaronic;

constexpr int kOperands = 1024;
constexpr auto kMinimumTime = std::chrono::milliseconds(200);
volatile int zero = 0;

// Singles drawn evenly from [low, high), the same every run.
std::vector<float> singles(float low, float high) {
    std::vector<float> values;
    std::uint64_t state = 12345;
    const auto first = std::bit_cast<std::uint32_t>(low);
    const auto span = std::bit_cast<std::uint32_t>(high) - first;
    for (int i = 0; i < kOperands; ++i) {
        state = state * 6364136223846793005u + 1442695040888963407u;
        values.push_back(std::bit_cast<float>(first + static_cast<std::uint32_t>((state >> 33) % span)));
    }
    return values;
}

// Nanoseconds a call of operation(i), over the operands, repeated until the
// time is long enough to read.
template <class Operation>
double nanoseconds_per_call(Operation operation) {
    using clock = std::chrono::steady_clock;
    std::uint32_t sink = 0;
    long calls = 0;
    const auto start = clock::now();
    auto now = start;
    while (now - start < kMinimumTime) {
        // Read anew each time round, so that no round can be worked out once
        // for all of them.
        const int offset = zero;
        for (int i = 0; i < kOperands; ++i) sink ^= operation((i + offset) % kOperands);
        calls += kOperands;
        now = clock::now();
    }
    // Keep the results alive without printing them.
    if (sink == 0x9E3779B9) std::puts("");
    return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(calls);
}

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

#if defined(__x86_64__)
long double fyl2x(long double y, long double x) {
    long double result;
    asm("fyl2x" : "=t"(result) : "0"(x), "u"(y) : "st(1)");
    return result;
}
long double f2xm1(long double f) {
    long double result;
    asm("f2xm1" : "=t"(result) : "0"(f));
    return result;
}
long double fscale(long double x, long double n) {
    long double result;
    asm("fscale" : "=t"(result) : "0"(x), "u"(n));
    return result;
}
long double frndint(long double x) {
    long double result;
    asm("frndint" : "=t"(result) : "0"(x));
    return result;
}
long double fsqrt(long double x) {
    long double result;
    asm("fsqrt" : "=t"(result) : "0"(x));
    return result;
}
long double fldln2() {
    long double result;
    asm("fldln2" : "=t"(result));
    return result;
}
long double x87_power(long double x, long double y) {
    const long double t = fyl2x(y, x);
    const long double n = frndint(t);
    return fscale(f2xm1(t - n) + 1.0L, n);
}
float stored(long double x) { return static_cast<float>(x); }
#endif

}  // namespace

int main() {
    const std::vector<float> a = singles(0.5f, 2000.0f);
    const std::vector<float> b = singles(0.001f, 50.0f);
    const std::vector<float> reynolds = singles(100.0f, 1.0e6f);

    struct Row {
        const char* name;
        double portable;
        double x87;
    };
    std::vector<Row> rows = {
        {"+", nanoseconds_per_call([&](int i) { return bits(store_single(extended(a[i]) + b[i])); }), 0},
        {"*", nanoseconds_per_call([&](int i) { return bits(store_single(extended(a[i]) * b[i])); }), 0},
        {"/", nanoseconds_per_call([&](int i) { return bits(store_single(extended(a[i]) / b[i])); }), 0},
        {"sqrt", nanoseconds_per_call([&](int i) { return bits(store_single(square_root(a[i]))); }), 0},
        {"power", nanoseconds_per_call([&](int i) { return bits(store_single(power(reynolds[i], 0.8f))); }), 0},
        {"ln", nanoseconds_per_call([&](int i) { return bits(store_single(natural_log(extended(a[i]) / b[i]))); }), 0},
    };
#if defined(__x86_64__)
    rows[0].x87 = nanoseconds_per_call([&](int i) { return bits(stored(static_cast<long double>(a[i]) + b[i])); });
    rows[1].x87 = nanoseconds_per_call([&](int i) { return bits(stored(static_cast<long double>(a[i]) * b[i])); });
    rows[2].x87 = nanoseconds_per_call([&](int i) { return bits(stored(static_cast<long double>(a[i]) / b[i])); });
    rows[3].x87 = nanoseconds_per_call([&](int i) { return bits(stored(fsqrt(a[i]))); });
    rows[4].x87 = nanoseconds_per_call([&](int i) { return bits(stored(x87_power(reynolds[i], 0.8f))); });
    rows[5].x87 = nanoseconds_per_call([&](int i) {
        return bits(stored(fyl2x(fldln2(), static_cast<long double>(a[i]) / b[i])));
    });
#endif

    std::printf("arithmetic, nanoseconds per operation stored as a single (portable model");
#if defined(__x86_64__)
    std::printf(", and this processor's x87 unit");
#endif
    std::printf("):\n");
    for (const Row& row : rows) {
        std::printf("  %-6s %7.1f", row.name, row.portable);
#if defined(__x86_64__)
        std::printf("   x87 %6.1f", row.x87);
#endif
        std::printf("\n");
    }
}
