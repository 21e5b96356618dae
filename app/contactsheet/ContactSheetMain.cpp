// money-arcade-contact-sheet: lays screenshots out on one PNG, each named
// under its picture (the file name without .png).
//   money-arcade-contact-sheet --out sheet.png [--columns 6] [--cell-width 180] a.png b.png ...
#include "app/ContactSheet.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Reads the whole file into memory and decodes it. A file that cannot be opened and one that
// cannot be decoded both come back as an error result, so the caller has one check to make.
Engine::Result<Engine::Crypto::Image> ReadPng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Engine::Result<Engine::Crypto::Image>::Error("cannot read " + file.string());
    }
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const Engine::Crypto::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::Crypto::Png::Limits limits;
    // Caps the input at 64 MiB and 8192 pixels a side.
    limits.MaxBytes = 64 * 1024 * 1024;
    limits.MaxWidth = limits.MaxHeight = 8192;
    return Engine::Crypto::Png::Decode(bytes, limits);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Lays screenshots out on one PNG, each named under its picture");
    std::filesystem::path out;
    std::vector<std::filesystem::path> inputs;
    App::ContactSheet::Layout layout;
    app.add_option("--out", out, "The sheet's PNG file")->required();
    app.add_option("--columns", layout.Columns, "Pictures a row")->check(CLI::Range(1, 64));
    app.add_option("--cell-width", layout.CellWidth, "Width of a picture on the sheet")->check(CLI::Range(8, 4096));
    app.add_option("pictures", inputs, "PNG files")->required()->check(CLI::ExistingFile);
    // On a bad option, or on --help, this macro returns from main with CLI11's exit code.
    CLI11_PARSE(app, argc, argv);

    std::vector<App::ContactSheet::Entry> entries;
    for (const auto& input : inputs) {
        // The first unreadable picture ends the run before any output is written.
        auto picture = ReadPng(input);
        if (!picture) {
            std::fprintf(stderr, "money-arcade-contact-sheet: %s: %s\n", input.string().c_str(),
                         picture.ErrorMessage().c_str());
            return 1;
        }
        // stem() drops just the last extension: "shots/level.01.png" is labelled "level.01".
        entries.push_back({input.stem().string(), std::move(picture).Value()});
    }
    auto sheet = App::ContactSheet::Compose(entries, layout);
    if (!sheet) {
        std::fprintf(stderr, "money-arcade-contact-sheet: %s\n", sheet.ErrorMessage().c_str());
        return 1;
    }
    auto encoded = Engine::Crypto::Png::Encode(sheet.Value());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    // The encoder's result is tested first, so Value() is not touched after a failed encode.
    if (!encoded || !file.write(reinterpret_cast<const char*>(encoded.Value().data()),
                                static_cast<std::streamsize>(encoded.Value().size()))) {
        std::fprintf(stderr, "money-arcade-contact-sheet: cannot write %s\n", out.string().c_str());
        return 1;
    }
    std::printf("%s\n", out.string().c_str());
    return 0;
}
