// Stands in for libFuzzer in ordinary builds: runs the target once on every file of a corpus.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Weak, so a target without an initialiser still links and the address is null.
extern "C" [[gnu::weak]] int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " CORPUS_FOLDER\n";
        return 2;
    }
    // Taken before the initialiser, which may put arguments of its own at `argv[1]`, as
    // dispatcher_fuzz does with `-max_len=512`.
    const std::filesystem::path corpus = argv[1];
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        // `endl` flushes, so the last name shown is the input that aborted.
        std::cout << entry.path().filename().string() << std::endl;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
        ++replayed;
    }
    // An empty corpus fails rather than passing unnoticed.
    return replayed > 0 ? 0 : 1;
}
