// Cost of building the document and of writing it in each output form;
// each benchmark reports the bytes of output per second.
#include <benchmark/benchmark.h>

#include "document.hpp"
#include "openapi/writers.hpp"

namespace {

void BM_BuildDocument(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(developer_api::build_document());
}
BENCHMARK(BM_BuildDocument);

void BM_WriteJson(benchmark::State& state) {
    const openapi::Document document = developer_api::build_document();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(128);
        openapi::write_json(document, text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteJson);

void BM_WriteYaml(benchmark::State& state) {
    const openapi::Document document = developer_api::build_document();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = openapi::to_yaml(document);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteYaml);

void BM_BuildAndWriteJson(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(128);
        openapi::write_json(developer_api::build_document(), text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BuildAndWriteJson);

}  // namespace

BENCHMARK_MAIN();
