/*
 * Loads zip archives with a JSON manifest as bundles whose assets are made on request, and writes
 * such archives. Loading checks the manifest and the stated size of each file it names against the
 * memory budget before the bundle joins the shared list in Loaded(). A request by name goes
 * through FindIndex to Make, which reads the entry, runs the maker registered for its type and
 * passes ownership to Assets, keeping a handle. Held bytes are counted per bundle and summed over
 * that list. Unload takes the bundle off the list, and later lookups find nothing.
 */
#include "engine/io/AssetBundle.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/audio/Audio.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

constexpr const char* kManifestName = "manifest.json";
constexpr const char* kFormat = "vrtk-bundle";
// Loading accepts exactly this number, so raising it shuts out bundles written with the old one.
constexpr int kVersion = 1;

// Compares byte by byte, so lengths must match. The casts matter because tolower is undefined for
// negative char values.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Accepts relative paths with forward slashes and plain parts: "assets/a.png" passes, while "/a",
// "a//b", "../a" and "c:a" do not. A zero byte is refused because the name is later passed on as a
// C string, which would end there.
bool SafeEntryName(std::string_view file) {
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string_view::npos ||
        file.find('\0') != std::string_view::npos || file.find(':') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets the loop run once more after a trailing slash: for "a/" the second part starts
    // at 2, is empty and is refused.
    while (start <= file.size()) {
        size_t end = file.find('/', start);
        if (end == std::string_view::npos) end = file.size();
        std::string_view part = file.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// The table from asset type to maker, filled with the built-in makers on first use. RegisterMaker
// replaces entries in the same table, and Make treats an empty maker like a missing one.
std::map<AssetType, AssetBundle::Maker>& Makers() {
    static std::map<AssetType, AssetBundle::Maker> makers = [] {
        std::map<AssetType, AssetBundle::Maker> m;
        auto text = [](const AssetBundle::AssetFile& f, std::string&) -> std::shared_ptr<Object> {
            return std::make_shared<TextAsset>(f.name, f.TakeBytes());
        };
        m[AssetType::Text] = text;
        m[AssetType::Bytes] = text;
        m[AssetType::Audio] = [](const AssetBundle::AssetFile& f, std::string& error) -> std::shared_ptr<Object> {
            return AudioClip::FromWav(f.bytes, f.name, &error);
        };
        auto prefab = [](const AssetBundle::AssetFile& f, std::string&) -> std::shared_ptr<Object> {
            return std::make_shared<PrefabAsset>(f.name, f.TakeBytes(), f.type);
        };
        m[AssetType::Texture] = [](const AssetBundle::AssetFile& f, std::string& error) -> std::shared_ptr<Object> {
            return Texture2D::FromImageBytes(f.bytes, f.name, &error);
        };
        m[AssetType::Prefab] = prefab;
        m[AssetType::Scene] = prefab;
        m[AssetType::Model] = [](const AssetBundle::AssetFile& f, std::string& error) -> std::shared_ptr<Object> {
            return ModelAsset::FromGlb(f.bytes, f.name, &error);
        };
        return m;
    }();
    return makers;
}

// Holds the owning reference to each loaded bundle; callers get handles. The budget sums run over
// this list, so a bundle taken off it stops counting.
std::vector<std::shared_ptr<AssetBundle>>& Loaded() {
    static std::vector<std::shared_ptr<AssetBundle>> loaded;
    return loaded;
}

AssetBundle::MemoryBudget& Budget() {
    static AssetBundle::MemoryBudget budget;
    return budget;
}

// "N bytes would pass the budget": what a refusal says of the budget.
std::string BudgetText(uint64_t bytes, uint64_t held) {
    return std::to_string(bytes) + " bytes more would pass the " + std::to_string(Budget().total) +
           " bytes the loaded bundles may hold (" + std::to_string(held) + " held)";
}

// Logs the reason and also stores it when the caller passed a place for it. The loaders ignore the
// result and return an empty handle themselves.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    Debug::LogError("AssetBundle: " + why);
    return false;
}

// deflate cannot pack more than about 1032 bytes into one; with room to spare.
constexpr uint64_t kMaxDeflateRatio = 1100;

// Whether an entry's stated sizes can be true of an archive of
// `archiveBytes` bytes: checked before anything is allocated for it.
bool PlausibleEntry(const zip_stat_t& st, size_t archiveBytes, std::string& why) {
    // libzip marks which fields of the record it filled in; a size without its flag must not be
    // used.
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) {
        why = "its sizes are not known";
        return false;
    }
    if (st.comp_size > archiveBytes) {
        why = "it claims " + std::to_string(st.comp_size) + " stored bytes in an archive of " +
              std::to_string(archiveBytes);
        return false;
    }
    const bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    // Stored entries must have equal sizes. For others the limit is the ratio plus 64 bytes of
    // slack for tiny entries: with 10 stored bytes, a claim of 80,000 gives 72 against 74 and
    // passes, while 1,000,000 gives 909 and is refused. Dividing the size, rather than multiplying
    // the stored bytes, avoids overflow.
    if (stored ? st.size != st.comp_size : st.size / kMaxDeflateRatio > st.comp_size + 64) {
        why = "it claims " + std::to_string(st.size) + " bytes from " + std::to_string(st.comp_size) + " stored";
        return false;
    }
    return true;
}

// Reads one archive entry completely; false with the reason.
bool ReadEntry(zip_t* za, zip_uint64_t index, uint64_t size, std::vector<uint8_t>& out, std::string& error) {
    zip_file_t* f = zip_fopen_index(za, index, 0);
    if (f == nullptr) {
        error = std::string("cannot open the entry: ") + zip_strerror(za);
        return false;
    }
    // Allocates the full stated size, so the entry must have passed PlausibleEntry first, as the
    // manifest and each asset do while the bundle loads.
    out.assign(size_t(size), 0);
    zip_int64_t got = size > 0 ? zip_fread(f, out.data(), size) : 0;
    uint8_t extra;
    // Asks for one byte beyond the stated size. An entry that unpacks to more than it claims
    // yields 1 here and is refused. Reading to the end also lets libzip compare the checksum, so
    // damage shows up as a negative result.
    zip_int64_t more = got == zip_int64_t(size) ? zip_fread(f, &extra, 1) : 0;
    bool ok = got == zip_int64_t(size) && more == 0;
    // The message is fetched before zip_fclose, which frees the handle it comes from.
    if (!ok)
        error = got < 0 || more < 0 ? std::string("corrupt entry: ") + zip_file_strerror(f) : "entry size mismatch";
    zip_fclose(f);
    if (!ok) out.clear();
    return ok;
}

}  // namespace

// These words are the manifest's type values, written by BundleWriter and read back through
// ParseAssetType. Changing one makes existing bundles fail to load with an unknown type.
const char* AssetTypeName(AssetType type) {
    switch (type) {
        case AssetType::Text:
            return "text";
        case AssetType::Bytes:
            return "bytes";
        case AssetType::Texture:
            return "texture";
        case AssetType::Audio:
            return "audio";
        case AssetType::Prefab:
            return "prefab";
        case AssetType::Scene:
            return "scene";
        case AssetType::Model:
            return "model";
    }
    // Reached only for a value outside the enumerators.
    return "bytes";
}

std::optional<AssetType> ParseAssetType(std::string_view name) {
    // Compares against AssetTypeName, so both directions share one spelling. A new type must be
    // added to this list as well, or manifests that name it are refused. The match is
    // case-sensitive.
    for (AssetType t : {AssetType::Text, AssetType::Bytes, AssetType::Texture, AssetType::Audio, AssetType::Prefab,
                        AssetType::Scene, AssetType::Model})
        if (name == AssetTypeName(t)) return t;
    return std::nullopt;
}

// A name printed in a message: control characters, quotes and backslashes
// escaped, so a hostile name cannot forge or break a log line.
std::string PrintableName(std::string_view name) {
    std::string out;
    for (unsigned char c : name) {
        // A newline comes out as the four characters \x0a. Bytes from 0x80 up pass unchanged,
        // which keeps UTF-8 names readable.
        if (c == '\\' || c == '\'') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

// --- assets ----------------------------------------------------------------------

TextAsset::TextAsset(std::string name, std::vector<uint8_t> bytes)
    : Object(std::move(name)), bytes_(std::move(bytes)) {}

// Cleans a copy on each call; the stored bytes stay as they were in the archive.
std::string TextAsset::text() const {
    return SanitizeUtf8(std::string_view(reinterpret_cast<const char*>(bytes_.data()), bytes_.size()));
}

PrefabAsset::PrefabAsset(std::string name, std::vector<uint8_t> bytes, AssetType kind)
    : TextAsset(std::move(name), std::move(bytes)), kind_(kind) {}

// --- bundle ----------------------------------------------------------------------

struct BundleEntry {
    std::string name, file;
    AssetType type;
    zip_uint64_t index = 0;
    uint64_t size = 0;
    // Tests false once the asset has been destroyed, which tells Make to build it again.
    Handle<Object> made;
    bool counted = false;  // in the bundle's made list
    uint64_t held = 0;     // what the made asset holds, as the budget counts it
};

// The archive, its open libzip handle and the record of what was made from it. The handle reads
// straight from the byte vector, so the vector must not be resized or replaced while the handle is
// open.
struct AssetBundle::Impl {
    std::vector<uint8_t> bytes;  // the archive; libzip reads from it
    zip_t* zip = nullptr;
    std::vector<BundleEntry> entries;
    // An index into entries, or -1 when the manifest names no main asset.
    long main = -1;
    // The entries made (some may have gone since) and their files' bytes.
    std::vector<size_t> madeList;
    // The sum of the held values in madeList. Make adds to it and HeldBytes recomputes it, so in
    // between it may still include assets that have been destroyed.
    uint64_t madeBytes = 0;
    // The entry last made from each archive file: assets naming one file
    // with one type share what it made.
    std::unordered_map<zip_uint64_t, size_t> madeFromFile;
    bool refusalLogged = false;
    // The body runs before the members are destroyed, so the bytes still exist while libzip lets
    // go of them. zip_discard closes without writing anything.
    ~Impl() {
        if (zip != nullptr) zip_discard(zip);
    }
};

AssetBundle::AssetBundle(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AssetBundle::~AssetBundle() = default;

AssetBundle::MemoryBudget AssetBundle::GetMemoryBudget() { return Budget(); }
void AssetBundle::SetMemoryBudget(MemoryBudget budget) { Budget() = budget; }

// Recounts from the handles: drops entries whose asset is gone, then rebuilds each bundle's sum.
// The result is archive bytes plus made assets over all loaded bundles. Clearing counted lets Make
// list the entry again when it is rebuilt.
uint64_t AssetBundle::HeldBytes() {
    uint64_t held = 0;
    for (const auto& bundle : Loaded()) {
        Impl& impl = *bundle->impl_;
        impl.madeBytes = 0;
        // An asset destroyed since (unused assets go) no longer counts; it
        // is made again when asked for.
        std::erase_if(impl.madeList, [&impl](size_t i) {
            BundleEntry& e = impl.entries[i];
            if (!e.made) e.counted = false;
            return !e.counted;
        });
        for (size_t i : impl.madeList) impl.madeBytes += impl.entries[i].held;
        held += impl.bytes.size() + impl.madeBytes;
    }
    return held;
}

// Whether `bytes` more fit the budget: at once by the counts kept, else
// counted again (assets may have gone since).
static bool Room(uint64_t bytes, uint64_t& held) {
    const uint64_t total = Budget().total;
    held = AssetBundle::HeldBytes();
    // Testing bytes against total first keeps the subtraction from wrapping. With a total of 100
    // and 70 held, 30 more fit (70 <= 70) and 31 do not (70 <= 69 fails).
    return bytes <= total && held <= total - bytes;
}

// Tells Make whether the given bytes fit. The first sum uses the kept counts and touches no entry;
// only when that says no does Room walk the made assets, which may free space on paper. A refusal
// is logged once per bundle, so a loop that keeps asking cannot flood the log.
bool AssetBundle::Fits(uint64_t bytes, const std::string& assetName) {
    uint64_t held = 0;
    for (const auto& bundle : Loaded()) held += bundle->impl_->bytes.size() + bundle->impl_->madeBytes;
    const uint64_t total = Budget().total;
    if (bytes <= total && held <= total - bytes) return true;
    if (Room(bytes, held)) return true;
    if (!impl_->refusalLogged) {
        impl_->refusalLogged = true;
        Debug::LogError("AssetBundle '" + PrintableName(name()) + "': asset '" + PrintableName(assetName) +
                        "' is not made: its " + BudgetText(bytes, held) +
                        " (later refusals of this bundle are not logged)");
    }
    return false;
}

// Checks the kind of file, then its size against the budget, and only then allocates and reads.
// Each failure is logged and gives an empty handle.
Handle<AssetBundle> AssetBundle::LoadFromFile(const std::filesystem::path& path, std::string* error) {
    std::error_code ec;
    const std::string shown = PrintableName(path.string());
    // A folder is also not a regular file, but testing it first gives the clearer message.
    if (std::filesystem::is_directory(path, ec)) {
        Fail(error, "cannot read " + shown + ": it is a folder");
        return {};
    }
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        Fail(error, "cannot open " + shown + (ec ? ": " + ec.message() : ": not a file"));
        return {};
    }
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Fail(error, "cannot read " + shown + ": " + ec.message());
        return {};
    }
    uint64_t held = 0;
    // The size comes from the file system, so an archive that does not fit is turned away before
    // its buffer is allocated.
    if (!Room(size, held)) {
        Fail(error, "cannot read " + shown + ": its " + BudgetText(size, held));
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Fail(error, "cannot open " + shown);
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and is refused by LoadFromMemory with "no data".
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size))) {
        Fail(error, "cannot read " + shown);
        return {};
    }
    return LoadFromMemory(std::move(bytes), error);
}

Handle<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string* error) {
    // Checked before the copy is made.
    uint64_t held = 0;
    if (!Room(bytes.size(), held)) {
        Fail(error, "the archive's " + BudgetText(bytes.size(), held));
        return {};
    }
    return LoadFromMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()), error);
}

// Takes over the bytes and does the actual loading for the other two loaders. The steps go from
// cheap to costly: budget, archive structure, manifest, then each asset's entry. Asset files are
// not unpacked here, only their stated sizes are judged.
Handle<AssetBundle> AssetBundle::LoadFromMemory(std::vector<uint8_t>&& bytes, std::string* error) {
    // Every early return below frees the bytes, and the archive once it is open, through Impl's
    // destructor.
    auto impl = std::make_unique<Impl>();
    if (bytes.empty()) {
        Fail(error, "no data");
        return {};
    }
    uint64_t held = 0;
    if (!Room(bytes.size(), held)) {
        Fail(error, "the archive's " + BudgetText(bytes.size(), held));
        return {};
    }
    const MemoryBudget budget = Budget();
    // The bytes move to their final home before libzip gets a pointer to them, because the source
    // does not copy the buffer. The 0 passed as the third argument leaves ownership with the
    // vector.
    impl->bytes = std::move(bytes);
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* src = zip_source_buffer_create(impl->bytes.data(), impl->bytes.size(), 0, &zerr);
    if (src == nullptr) {
        Fail(error, std::string("cannot read the archive: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return {};
    }
    // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive's headers. On success
    // the archive owns src; on failure it is still ours and is freed below.
    impl->zip = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (impl->zip == nullptr) {
        zip_source_free(src);
        std::string why = std::string("not a bundle archive: ") + zip_error_strerror(&zerr);
        zip_error_fini(&zerr);
        Fail(error, why);
        return {};
    }
    zip_error_fini(&zerr);
    zip_t* za = impl->zip;

    zip_int64_t mi = zip_name_locate(za, kManifestName, 0);
    if (mi < 0) {
        Fail(error, "the archive has no manifest.json");
        return {};
    }
    zip_stat_t st;
    zip_stat_init(&st);
    std::string why;
    // The manifest has its own size limit, tested before its buffer is allocated.
    if (zip_stat_index(za, zip_uint64_t(mi), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size > kMaxManifestBytes) {
        Fail(error, "manifest.json is unreadable or too large");
        return {};
    }
    if (!PlausibleEntry(st, impl->bytes.size(), why)) {
        Fail(error, "manifest.json is damaged: " + why);
        return {};
    }
    std::vector<uint8_t> manifestBytes;
    if (!ReadEntry(za, zip_uint64_t(mi), st.size, manifestBytes, why)) {
        Fail(error, "manifest.json: " + why);
        return {};
    }
    // The final false turns parse exceptions off; broken JSON then arrives as a discarded value,
    // which the next test catches.
    nlohmann::json m = nlohmann::json::parse(manifestBytes.begin(), manifestBytes.end(), nullptr, false);
    if (m.is_discarded() || !m.is_object()) {
        Fail(error, "manifest.json is not a JSON object");
        return {};
    }
    // The version must be written as an integer: 1 passes, 1.0 and "1" do not.
    if (!m.contains("format") || m["format"] != kFormat || !m.contains("version") ||
        !m["version"].is_number_integer() || m["version"].get<int64_t>() != kVersion) {
        Fail(error, "manifest.json is not a version 1 bundle manifest");
        return {};
    }
    std::string bundleName;
    if (m.contains("name")) {
        if (!m["name"].is_string()) {
            Fail(error, "manifest name is not a text");
            return {};
        }
        bundleName = m["name"].get<std::string>();
    }
    // A missing name is allowed and leaves the bundle's name empty, but the asset list is
    // required. It may be empty.
    if (!m.contains("assets") || !m["assets"].is_array() || m["assets"].size() > kMaxAssets) {
        Fail(error, "manifest assets missing, not a list, or too many");
        return {};
    }
    std::set<std::string> names;
    std::set<zip_uint64_t> counted;  // archive entries already in the total
    uint64_t total = 0;
    for (const auto& a : m["assets"]) {
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("type") ||
            !a["type"].is_string() || !a.contains("file") || !a["file"].is_string()) {
            Fail(error, "manifest asset entries need text fields name, type and file");
            return {};
        }
        BundleEntry e;
        e.name = a["name"].get<std::string>();
        e.file = a["file"].get<std::string>();
        std::optional<AssetType> type = ParseAssetType(a["type"].get<std::string>());
        // insert both tests and records the name. Names differing only in case count as different,
        // which is why FindIndex looks for the exact spelling first.
        if (e.name.empty() || !names.insert(e.name).second) {
            Fail(error, "asset name empty or used twice: '" + PrintableName(e.name) + "'");
            return {};
        }
        if (!type) {
            Fail(error, "asset '" + PrintableName(e.name) + "' has an unknown type '" +
                            PrintableName(a["type"].get<std::string>()) + "'");
            return {};
        }
        e.type = *type;
        if (!SafeEntryName(e.file)) {
            Fail(error, "asset '" + PrintableName(e.name) + "' names an unsafe file '" + PrintableName(e.file) + "'");
            return {};
        }
        zip_int64_t idx = zip_name_locate(za, e.file.c_str(), 0);
        if (idx < 0) {
            Fail(error, "asset '" + PrintableName(e.name) + "' names a missing file '" + PrintableName(e.file) + "'");
            return {};
        }
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            Fail(error, "asset '" + PrintableName(e.name) + "' is unreadable");
            return {};
        }
        if (!PlausibleEntry(st, impl->bytes.size(), why)) {
            Fail(error, "asset '" + PrintableName(e.name) + "' is damaged: " + why);
            return {};
        }
        // Compares with the copy of the budget taken above, so one set of limits applies to the
        // whole manifest.
        if (st.size > budget.perAsset) {
            Fail(error, "asset '" + PrintableName(e.name) + "' is too large: " + std::to_string(st.size) +
                            " bytes, more than the " + std::to_string(budget.perAsset) + " an asset may have");
            return {};
        }
        // Two manifest entries may name one file: it is held once.
        if (counted.insert(zip_uint64_t(idx)).second) total += st.size;
        // The archive stays in memory beside its assets, so both count. With a budget of 100 and
        // an archive of 30, files adding up to 70 pass and 71 are refused (30 > 29). The first
        // half of the test keeps the subtraction from wrapping.
        if (total > budget.total || impl->bytes.size() > budget.total - total) {
            Fail(error, "the bundle's assets are too large in all: with the archive more than the " +
                            std::to_string(budget.total) + " bytes the loaded bundles may hold");
            return {};
        }
        // Make reads by this index and size, without looking the file up by name again.
        e.index = zip_uint64_t(idx);
        e.size = st.size;
        impl->entries.push_back(std::move(e));
    }
    // A null main counts as none. A given one must match an asset name exactly, case included.
    if (m.contains("main") && !m["main"].is_null()) {
        if (!m["main"].is_string()) {
            Fail(error, "manifest main is not a text");
            return {};
        }
        std::string main = m["main"].get<std::string>();
        for (size_t i = 0; i < impl->entries.size(); ++i)
            if (impl->entries[i].name == main) impl->main = long(i);
        if (impl->main < 0) {
            Fail(error, "manifest main names no asset: '" + PrintableName(main) + "'");
            return {};
        }
    }
    // Nothing can refuse the bundle from here on. The list keeps it alive until Unload; the
    // returned handle does not need to be kept, since GetAllLoadedAssetBundles gives it again.
    auto bundle = std::make_shared<AssetBundle>(std::move(impl));
    bundle->SetName(bundleName);
    Loaded().push_back(bundle);
    return Handle<AssetBundle>(bundle.get());
}

std::vector<Handle<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<Handle<AssetBundle>> out;
    for (auto& b : Loaded()) out.emplace_back(b.get());
    return out;
}

// Two passes, so an exact match wins over an earlier one in another case. With "Icon" and "icon"
// in the bundle, "icon" finds the second, while "ICON" finds whichever the manifest lists first.
// Gives -1 for an unknown name and for an unloaded bundle.
long AssetBundle::FindIndex(std::string_view name) const {
    if (unloaded_) return -1;
    const auto& es = impl_->entries;
    for (size_t i = 0; i < es.size(); ++i)
        if (es[i].name == name) return long(i);
    for (size_t i = 0; i < es.size(); ++i)
        if (EqualsNoCase(es[i].name, name)) return long(i);
    return -1;
}

bool AssetBundle::Contains(std::string_view name) const { return FindIndex(name) >= 0; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    if (unloaded_) return out;
    for (const auto& e : impl_->entries) out.push_back(e.name);
    return out;
}

std::vector<AssetBundle::AssetInfo> AssetBundle::GetAssetInfo() const {
    std::vector<AssetInfo> out;
    if (unloaded_) return out;
    for (const auto& e : impl_->entries) out.push_back({e.name, e.type, e.file, e.size});
    return out;
}

std::optional<AssetType> AssetBundle::TypeOf(std::string_view name) const {
    long i = FindIndex(name);
    if (i < 0) return std::nullopt;
    return impl_->entries[size_t(i)].type;
}

// What an asset made from the entry's file `bytes` holds, as the budget
// counts it: the file's bytes, and for a picture its decoded pixels in the
// texture's two copies, for a sound the bound of its decoded samples.
static uint64_t HeldOnceMade(const BundleEntry& e, std::span<const uint8_t> bytes) {
    if (e.type == AssetType::Texture) {
        int w = 0, h = 0;
        // A 100 x 50 picture adds 100 * 50 * 4 * 2 = 40,000 bytes to its file size. The factors
        // are widened before multiplying, so the product is not computed in int. When the
        // dimensions cannot be read, only the file size counts.
        if (image::Dimensions(bytes, w, h)) return e.size + uint64_t(w) * uint64_t(h) * 4 * 2;
    }
    // A file of 1,000 bytes counts as 5,000 until the real sample count is known.
    if (e.type == AssetType::Audio) return e.size + e.size * 4;
    return e.size;
}

// Returns the entry's live asset, or builds it: reuse, budget check, read, second budget check,
// maker, bookkeeping, handover to Assets. Any failure gives an empty handle and leaves the entry
// unmade, so a later request tries again. The index must be valid and the bundle not unloaded; the
// callers check both.
Handle<Object> AssetBundle::Make(size_t index) {
    BundleEntry& e = impl_->entries[index];
    if (e.made) return e.made;
    if (auto shared = impl_->madeFromFile.find(e.index); shared != impl_->madeFromFile.end()) {
        const BundleEntry& first = impl_->entries[shared->second];
        // Sharing needs the same type too, since one file listed as text and as bytes gives two
        // assets. The sharing entry is not added to madeList, so the memory is counted once.
        if (first.type == e.type && first.made) return e.made = first.made;
    }
    auto& makers = Makers();
    auto it = makers.find(e.type);
    std::string prefix = "AssetBundle '" + name() + "': asset '" + e.name + "': ";
    if (it == makers.end() || !it->second) {
        Debug::LogError(prefix + "no " + AssetTypeName(e.type) + " assets in this build of the engine");
        return {};
    }
    // Checks the unpacked file alone before the buffer for it is allocated.
    if (!Fits(e.size, e.name)) return {};
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadEntry(impl_->zip, e.index, e.size, bytes, why)) {
        Debug::LogError(prefix + why);
        return {};
    }
    // What the asset will hold once made, checked before it is made: a
    // picture's decoded pixels (two copies, see Texture2D), a sound's
    // samples (at most four bytes of samples for each byte of its file).
    const uint64_t held = HeldOnceMade(e, bytes);
    // held already includes the file's size, so a second check is needed only when decoding adds
    // something.
    if (held > e.size && !Fits(held, e.name)) return {};
    // The record points at the local buffer, which has to outlive the maker's call.
    AssetFile file{e.name, e.file, e.type, bytes, &bytes};
    std::shared_ptr<Object> obj;
    // Makers can be registered from outside, so a standard exception is turned into an ordinary
    // failure with its text in the log.
    try {
        obj = it->second(file, why);
    } catch (const std::exception& ex) {
        why = ex.what();
    }
    if (!obj) {
        Debug::LogError(prefix + (why.empty() ? "cannot be made" : why));
        return {};
    }
    // Only a nameless object is given the entry's name, so an asset shared by several entries
    // keeps the name it was first made with.
    if (obj->name().empty()) obj->SetName(e.name);
    e.made = Handle<Object>(obj.get());
    impl_->madeFromFile[e.index] = index;
    // An entry whose asset was destroyed but not yet recounted is still in madeList. Adding it
    // again would count its bytes twice.
    if (!e.counted) {
        e.counted = true;
        e.held = held;
        // For sound the real sample count is known by now and replaces the upper bound used for
        // the check.
        if (const auto* clip = dynamic_cast<const AudioClip*>(obj.get()))
            e.held = e.size + clip->data().size() * sizeof(float);
        impl_->madeList.push_back(index);
        impl_->madeBytes += e.held;
    }
    // Hands over the owning reference, tagged with the bundle's id so that Unload can later find
    // the assets of this bundle. obj must not be used after the move.
    Assets::Adopt(std::move(obj), GetInstanceID());
    return e.made;
}

Handle<Object> AssetBundle::LoadAsset(std::string_view name) {
    long i = FindIndex(name);
    return i < 0 ? Handle<Object>() : Make(size_t(i));
}

// An unknown name, an asset of another type or a model that cannot be made all end in an empty
// handle.
Handle<GameObject> AssetBundle::InstantiateGameObject(std::string_view name, Transform* parent) {
    Handle<Object> asset = LoadAsset(name, AssetType::Model);
    auto* model = dynamic_cast<ModelAsset*>(asset.get());
    return model != nullptr ? model->Instantiate(parent) : Handle<GameObject>();
}

// The type is compared before Make runs, so a mismatch reads and builds nothing.
Handle<Object> AssetBundle::LoadAsset(std::string_view name, AssetType type) {
    long i = FindIndex(name);
    if (i < 0 || impl_->entries[size_t(i)].type != type) return {};
    return Make(size_t(i));
}

// Makes the assets in manifest order and leaves out those that fail. Entries sharing one file and
// type each add the same handle, so it can appear more than once.
std::vector<Handle<Object>> AssetBundle::LoadAll() {
    std::vector<Handle<Object>> out;
    if (unloaded_) return out;
    for (size_t i = 0; i < impl_->entries.size(); ++i)
        if (Handle<Object> h = Make(i)) out.push_back(h);
    return out;
}

std::vector<Handle<Object>> AssetBundle::LoadAll(AssetType type) {
    std::vector<Handle<Object>> out;
    if (unloaded_) return out;
    for (size_t i = 0; i < impl_->entries.size(); ++i)
        if (impl_->entries[i].type == type)
            if (Handle<Object> h = Make(i)) out.push_back(h);
    return out;
}

Handle<Object> AssetBundle::mainAsset() {
    if (unloaded_ || impl_->main < 0) return {};
    return Make(size_t(impl_->main));
}

// Ends the bundle's life; a second call does nothing. With true its assets are destroyed, with
// false they are detached and outlive it. The flag is set first, so lookups made while the assets
// are being released already find nothing.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloaded_) return;
    unloaded_ = true;
    if (unloadAllLoadedObjects)
        Assets::DestroyFromBundle(GetInstanceID());
    else
        Assets::DetachFromBundle(GetInstanceID());
    // Marks the object as destroyed even if something still holds a reference to it.
    EngineAccess::destroyed(this) = true;
    auto& loaded = Loaded();
    auto it = std::find_if(loaded.begin(), loaded.end(), [this](const auto& b) { return b.get() == this; });
    if (it != loaded.end()) {
        // The reference is moved out before the erase, which would otherwise free this object
        // while its members are still being cleared.
        std::shared_ptr<AssetBundle> self = std::move(*it);
        loaded.erase(it);
        impl_->entries.clear();
        impl_->madeList.clear();
        impl_->madeFromFile.clear();
        self.reset();  // may free this object: nothing after this line
    }
}

// Replaces the maker for that type in all bundles. Assets already made stay as they are.
void AssetBundle::RegisterMaker(AssetType type, Maker maker) { Makers()[type] = std::move(maker); }

// --- writer ----------------------------------------------------------------------

BundleWriter::BundleWriter(std::string bundleName) : bundleName_(std::move(bundleName)) {}

// Checks everything before storing, so a refused asset leaves the writer unchanged. It applies the
// same name rules as loading.
bool BundleWriter::Add(std::string name, AssetType type, std::vector<uint8_t> bytes, std::string file,
                       std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    if (name.empty()) return fail("empty asset name");
    // The default path is derived from the asset name, so a name such as "a:b" fails the next
    // check unless a file name is given.
    if (file.empty()) file = "assets/" + name;
    if (!SafeEntryName(file) || file == kManifestName) return fail("unusable file name '" + file + "'");
    for (const Item& it : items_) {
        if (it.name == name) return fail("asset name used twice: '" + name + "'");
        if (it.file == file) return fail("file name used twice: '" + file + "'");
    }
    if (bytes.size() > AssetBundle::kMaxAssetBytes) return fail("asset '" + name + "' is too large");
    items_.push_back({std::move(name), std::move(file), type, std::move(bytes)});
    return true;
}

// Builds the whole archive in memory. An empty result means failure; a successful one is never
// empty, since the manifest is always in it.
std::vector<uint8_t> BundleWriter::Write(std::string* error) const {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::vector<uint8_t>();
    };
    if (!main_.empty() && std::none_of(items_.begin(), items_.end(), [&](const Item& i) { return i.name == main_; }))
        return fail("the main asset '" + main_ + "' is not in the bundle");

    // ordered_json keeps the keys in the order they are set, so the manifest's text follows the
    // code below and the order of Add calls.
    nlohmann::ordered_json m;
    m["format"] = kFormat;
    m["version"] = kVersion;
    m["name"] = bundleName_;
    if (!main_.empty()) m["main"] = main_;
    m["assets"] = nlohmann::ordered_json::array();
    for (const Item& it : items_)
        m["assets"].push_back({{"name", it.name}, {"type", AssetTypeName(it.type)}, {"file", it.file}});
    std::string manifest = m.dump(2) + "\n";

    zip_error_t zerr;
    zip_error_init(&zerr);
    // With no initial data this is a growing memory buffer that libzip writes the archive into.
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    if (out == nullptr) return fail("cannot create the archive");
    // The archive takes over one reference when it opens, and zip_close releases it. This extra
    // one keeps the buffer alive for reading back.
    zip_source_keep(out);
    zip_t* za = zip_open_from_source(out, ZIP_TRUNCATE, &zerr);
    if (za == nullptr) {
        zip_source_free(out);
        zip_error_fini(&zerr);
        return fail("cannot create the archive");
    }
    zip_error_fini(&zerr);
    // Fixed time stamps: the same input gives the same bytes.
    const time_t stamp = 315532800;  // 1980-01-01
    // Queues one file. The data is not copied and is read only in zip_close, so the manifest
    // string and the items must stay unchanged until then. A successful zip_file_add takes over
    // the source; otherwise it is freed here.
    auto add = [&](const std::string& file, const void* data, size_t size) -> bool {
        zip_source_t* s = zip_source_buffer(za, data, size, 0);
        if (s == nullptr) return false;
        zip_int64_t idx = zip_file_add(za, file.c_str(), s, ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(s);
            return false;
        }
        zip_file_set_mtime(za, zip_uint64_t(idx), stamp, 0);
        return true;
    };
    bool ok = add(kManifestName, manifest.data(), manifest.size());
    for (const Item& it : items_) ok = ok && add(it.file, it.bytes.data(), it.bytes.size());
    // zip_close does the packing and writing, and frees za when it succeeds. On failure za remains
    // valid, so its message is read before zip_discard.
    if (!ok || zip_close(za) != 0) {
        std::string why = std::string("cannot write the archive: ") + zip_strerror(za);
        zip_discard(za);
        zip_source_free(out);
        return fail(why);
    }
    std::vector<uint8_t> bytes;
    if (zip_source_open(out) == 0) {
        // Seeking to the end gives the archive's size, and the second seek returns to the start
        // for the read.
        zip_source_seek(out, 0, SEEK_END);
        zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(size_t(size));
            // A short read clears the result, so a truncated archive is never returned.
            if (zip_source_read(out, bytes.data(), zip_uint64_t(size)) != size) bytes.clear();
        }
        zip_source_close(out);
    }
    zip_source_free(out);
    if (bytes.empty()) return fail("cannot read back the archive");
    return bytes;
}

// The archive is complete in memory before the file is opened, so a failed Write leaves an
// existing file untouched.
bool BundleWriter::WriteFile(const std::filesystem::path& path, std::string* error) const {
    std::vector<uint8_t> bytes = Write(error);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the remaining bytes, so the stream is tested afterwards. That one test also
    // covers a file that could not be opened.
    out.close();
    if (!out) {
        if (error) *error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine
