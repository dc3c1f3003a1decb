// Runs a fuzz target without libFuzzer: every file of the directories given
// on the command line (the seed corpus and the crash reproducers) is fed to
// LLVMFuzzerTestOneInput once, in name order. A target stops the run with
// abort() or a sanitizer report when an input breaks a rule; otherwise the
// program prints what it ran and exits 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // "dir?" may be missing (no reproducers yet); a plain dir must exist.
        const bool optional = !arg.empty() && arg.back() == '?';
        const fs::path dir = optional ? arg.substr(0, arg.size() - 1) : arg;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            if (optional)
                continue;
            std::fprintf(stderr, "replay: no such folder %s\n", dir.c_str());
            return 2;
        }
        std::vector<fs::path> files;
        for (const fs::directory_entry& e : fs::directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename().string().front() != '.')
                files.push_back(e.path());
        if (files.empty() && !optional) {
            std::fprintf(stderr, "replay: no inputs in %s\n", dir.c_str());
            return 2;
        }
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    for (const fs::path& p : inputs) {
        std::ifstream in(p, std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::printf("replay: %s (%zu bytes)\n", p.c_str(), bytes.size());
        std::fflush(stdout);
        // A copy of exactly the input's size, so reads past its end are caught.
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    }
    std::printf("replay: %zu inputs, no failure\n", inputs.size());
    return 0;
}
