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

// The document with every path standing `copies` times (under the suffixes
// /1, /2, ...): the output grows in proportion, so equal rates across the
// sizes show that the writers' cost is linear in their output.
openapi::Document scaled_document(int copies) {
    openapi::Document document = developer_api::build_document();
    if (copies == 1) return document;
    openapi::Paths paths;
    for (const auto& [path, item] : document.paths.items)
        for (int i = 1; i <= copies; ++i) paths.items.emplace(path + "/" + std::to_string(i), item);
    document.paths = std::move(paths);
    return document;
}

using Writer = void (*)(const openapi::Document&, std::string&);

// Writing an already built document, at 1, 4 and 16 times its size.
template <Writer write>
void BM_Write(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    const openapi::Document document = scaled_document(copies);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(static_cast<std::size_t>(copies) * developer_api::kDocumentTextCapacity);
        write(document, text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_Write<openapi::write_json>)->Name("BM_WriteJson")->Arg(1)->Arg(4)->Arg(16);
BENCHMARK(BM_Write<openapi::write_yaml>)->Name("BM_WriteYaml")->Arg(1)->Arg(4)->Arg(16);

// What a run does in process: build the document, write it, release both.
template <Writer write>
void BM_BuildAndWrite(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text;
        text.reserve(developer_api::kDocumentTextCapacity);
        write(developer_api::build_document(), text);
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_BuildAndWrite<openapi::write_json>)->Name("BM_BuildAndWriteJson");
BENCHMARK(BM_BuildAndWrite<openapi::write_yaml>)->Name("BM_BuildAndWriteYaml");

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
