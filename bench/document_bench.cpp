// Cost of building the document and of writing it in each output form;
// each benchmark reports the bytes of output per second.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>
#include <utility>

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
        text.reserve(developer_api::kDocumentTextCapacity);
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
        std::string text;
        text.reserve(developer_api::kDocumentTextCapacity);
        openapi::write_yaml(document, text);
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
        text.reserve(developer_api::kDocumentTextCapacity);
        openapi::write_json(developer_api::build_document(), text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BuildAndWriteJson);

void BM_BuildAndWriteYaml(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(developer_api::kDocumentTextCapacity);
        openapi::write_yaml(developer_api::build_document(), text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BuildAndWriteYaml);

// The document with every path standing `copies` times (under the suffixes
// /1, /2, ...): the output grows in proportion, so equal rates across the
// sizes show that the writers' cost is linear in their output.
openapi::Document scaled_document(int copies) {
    openapi::Document document = developer_api::build_document();
    openapi::Paths paths;
    for (const auto& [path, item] : document.paths.items)
        for (int i = 1; i <= copies; ++i) paths.items.emplace(path + "/" + std::to_string(i), item);
    document.paths = std::move(paths);
    return document;
}

void BM_WriteJsonScaled(benchmark::State& state) {
    const openapi::Document document = scaled_document(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(static_cast<std::size_t>(state.range(0)) * developer_api::kDocumentTextCapacity);
        openapi::write_json(document, text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteJsonScaled)->Arg(1)->Arg(4)->Arg(16);

void BM_WriteYamlScaled(benchmark::State& state) {
    const openapi::Document document = scaled_document(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(static_cast<std::size_t>(state.range(0)) * developer_api::kDocumentTextCapacity);
        openapi::write_yaml(document, text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteYamlScaled)->Arg(1)->Arg(4)->Arg(16);

}  // namespace

// Large blocks come from the heap and stay there between iterations, so that
// each iteration measures the work rather than the operating system handing
// out fresh pages (which costs more than the writing itself on some machines).
int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
