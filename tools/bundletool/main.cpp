// bundletool: builds the project's asset bundles from a folder, and lists
// what a bundle holds.
//
//   bundletool build DIR OUT [--name NAME] [--main ASSET]
//       every file below DIR (sorted, hidden files skipped) becomes one
//       asset, named by its path below DIR without extension, typed by its
//       extension (.wav audio, .png/.jpg texture, .txt/.json/... text,
//       .prefab/.scene descriptions, anything else bytes)
//   bundletool list BUNDLE
//       prints the bundle's name and main asset, then one line per asset:
//       name, type, file in the archive, size in bytes (tab-separated)
//   bundletool --help (or -h)
//       prints the commands and their options on standard output
//
// Bad options or input: one line on standard error, exit status 2.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/AssetBundle.h"
#include "engine/io/Resources.h"

namespace fs = std::filesystem;

namespace {

int Usage(const std::string& why) {
    std::cerr << "bundletool: " << why
              << " (usage: bundletool build DIR OUT [--name NAME] [--main ASSET] | bundletool list BUNDLE)\n";
    return 2;
}

int Help() {
    std::cout << "usage: bundletool build DIR OUT [--name NAME] [--main ASSET] | bundletool list BUNDLE\n"
                 "\n"
                 "bundletool build DIR OUT [--name NAME] [--main ASSET]\n"
                 "  writes the bundle OUT with every file below DIR (sorted, hidden files skipped) as one\n"
                 "  asset, named by its path below DIR without extension, typed by its extension\n"
                 "  (.wav audio, .png/.jpg texture, .txt/.json/... text, .prefab/.scene descriptions,\n"
                 "  anything else bytes)\n"
                 "  --name NAME     the bundle's name (default: OUT's file name without extension)\n"
                 "  --main ASSET    the bundle's main asset, by asset name\n"
                 "\n"
                 "bundletool list BUNDLE\n"
                 "  prints the bundle's name and main asset, then one line per asset: name, type, file in\n"
                 "  the archive, size in bytes (tab-separated)\n"
                 "\n"
                 "bundletool --help, -h: this text\n"
                 "Bad options or input: one line on standard error, exit status 2.\n";
    return 0;
}

int Error(const std::string& why) {
    std::cerr << "bundletool: " << why << "\n";
    return 2;
}

bool Hidden(const fs::path& rel) {
    for (const auto& part : rel)
        if (!part.empty() && part.string()[0] == '.') return true;
    return false;
}

int Build(const std::vector<std::string>& args) {
    std::string dir, out, name, main;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--name" || a == "--main") {
            if (i + 1 >= args.size()) return Usage(a + " needs a value");
            (a == "--name" ? name : main) = args[++i];
        } else if (a.rfind("--", 0) == 0) {
            return Usage("unknown option " + a);
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) return Usage("build needs a folder and an output file");
    dir = positional[0];
    out = positional[1];
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return Error("not a folder: " + dir);

    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        fs::path rel = fs::relative(it->path(), dir, ec);
        if (Hidden(rel)) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) files.push_back(rel);
    }
    if (ec) return Error("cannot read " + dir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    if (files.empty()) return Error("no files in " + dir);

    if (name.empty()) name = fs::path(out).stem().string();
    engine::BundleWriter writer(name);
    for (const fs::path& rel : files) {
        std::ifstream in(fs::path(dir) / rel, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return Error("cannot read " + (fs::path(dir) / rel).string());
        fs::path stemmed = rel;
        stemmed.replace_extension();
        std::string why;
        if (!writer.Add(stemmed.generic_string(), engine::Resources::TypeOfFile(rel.filename().string()),
                        std::move(bytes), "assets/" + rel.generic_string(), &why))
            return Error(why);
    }
    if (!main.empty()) writer.SetMain(main);
    std::string why;
    if (!writer.WriteFile(out, &why)) return Error(why);
    std::cout << "bundletool: wrote " << out << " (" << files.size() << " assets)\n";
    return 0;
}

int List(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage("list needs one bundle file");
    std::string why;
    engine::Handle<engine::AssetBundle> b = engine::AssetBundle::LoadFromFile(args[0], &why);
    if (!b) return Error(engine::PrintableName(args[0]) + ": " + why);
    // Names come from the archive: printed escaped, one asset a line.
    using engine::PrintableName;
    std::cout << "name\t" << PrintableName(b->name()) << "\n";
    engine::Handle<engine::Object> main = b->mainAsset();
    std::cout << "main\t" << (main ? PrintableName(main->name()) : std::string("-")) << "\n";
    for (const auto& a : b->GetAssetInfo())
        std::cout << PrintableName(a.name) << "\t" << engine::AssetTypeName(a.type) << "\t" << PrintableName(a.file)
                  << "\t" << a.size << "\n";
    b->Unload(true);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetEcho(false);
    if (argc < 2) return Usage("no command");
    std::string cmd = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (cmd == "build") return Build(args);
    if (cmd == "list") return List(args);
    if (cmd == "--help" || cmd == "-h") return args.empty() ? Help() : Usage("--help takes no arguments");
    return Usage("unknown command " + cmd);
}
