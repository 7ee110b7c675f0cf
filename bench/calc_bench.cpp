// Throughput of the calculator core: ParseQuantity over typical typed texts and
// FormatResult over typical products (targets: 5 million and 2 million a second).

#include "calc/errors.h"
#include "calc/quantity.h"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Each text writes its decimals with a comma, so the loops that read this table pass U',' as the
// separator. It also feeds TypicalProducts, so a text added here changes the FormatResult figures
// too.
const std::string_view kTexts[] = {
    "1", "12,5", "1000", " 2,5e-3 ", "-3", "0,75", "250", "1,5", "3600", "0,001",
};

void BM_ParseQuantity(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        long double v = calc::ParseQuantity(kTexts[i], U',');
        benchmark::DoNotOptimize(v);
        // Wrapping by comparison keeps a division out of the timed loop.
        if (++i == std::size(kTexts)) i = 0;
    }
    // One text per iteration, so the reported items per second compare directly with the target.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseQuantity);

// Long and unusual texts, which take the general conversion.
void BM_ParseQuantityUnusual(benchmark::State& state) {
    // The first has 25 digits, more than a 64-bit integer holds. 1E-4950 is subnormal in x86's
    // 80-bit long double and would be zero in a double.
    const std::string_view texts[] = {
        "1234567890123456789012345",
        "1E-4950",
        "1,5E300",
        "0,000000000000000000000000000001234",
    };
    std::size_t i = 0;
    for (auto _ : state) {
        long double v = calc::ParseQuantity(texts[i], U',');
        benchmark::DoNotOptimize(v);
        if (++i == std::size(texts)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseQuantityUnusual);

std::vector<long double> TypicalProducts() {
    const long double constants[] = {8.42L, 0.11876L, 0.617L, 1.58L, 2.47L, 7.85L, 0.000785L, 1234.5L};
    std::vector<long double> products;
    for (std::string_view text : kTexts) {
        // Ten texts by eight constants give 80 values; "12,5" by 8.42 gives 105.25, and "-3"
        // supplies the negative ones.
        for (long double c : constants) products.push_back(calc::Multiply(calc::ParseQuantity(text, U','), c));
    }
    return products;
}

void BM_FormatResult(benchmark::State& state) {
    // Made before the loop, so parsing and multiplying stay out of the time.
    const std::vector<long double> products = TypicalProducts();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = calc::FormatResult(products[i], U',');
        benchmark::DoNotOptimize(s);
        if (++i == products.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatResult);

// Magnitudes outside the exact fast range, which take std::to_chars.
void BM_FormatResultUnusual(benchmark::State& state) {
    // The last two need a long double wider than a double, whose range ends near 1.8e308.
    const long double values[] = {1e-300L, 2.5e100L, 1.23e-4000L, 6.02e4000L};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = calc::FormatResult(values[i], U',');
        benchmark::DoNotOptimize(s);
        if (++i == std::size(values)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FormatResultUnusual);

void BM_Calculate(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        // Times text in to text out in one call, with the constant fixed at 8.42.
        std::string s = calc::Calculate(kTexts[i], 8.42L, U',');
        benchmark::DoNotOptimize(s);
        if (++i == std::size(kTexts)) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Calculate);

}  // namespace
