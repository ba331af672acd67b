/*
 * Unpacks ZIP archives through libzip and offers small helpers for folders and byte arrays. The
 * one-call form loops over the entries in Extract; the entry-by-entry form keeps its reader and
 * position in one static state and is driven by ExtractNext. Both end in ExtractEntry, which
 * checks the name and size limit, writes the file and adds to a running ZipResult. The static
 * state has no lock, so the entry-by-entry calls must not overlap across threads.
 */
#include "ZipExtractor.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <zip.h>

#include "ResourceList.h"
#include "SafeFiles.h"
#include "UpdateNames.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

constexpr size_t kCopyBuffer = 2048;

// Writes entry i (a file, or a directory's folders) under the folder; false
// with r.error set when the extraction must end. With `skipEmpty` an entry
// whose compressed size is below 1 is left out.
bool ExtractEntry(zip_t* archive, zip_int64_t i, const std::string& folder, int64_t maxTotal, bool skipEmpty,
                  ZipResult& r) {
    std::error_code ec;
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip marks which fields it filled in, so st.name may be read only when the name bit is
    // set.
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
        r.error = "entry " + std::to_string(i) + " does not read";
        return false;
    }
    std::string name = st.name;
    const bool directory = !name.empty() && name.back() == '/';
    // The slash is dropped so that the check sees a plain path: "a/b/" is tested as "a/b".
    if (directory) name.pop_back();
    if (!IsSafeRelativePath(name)) {
        ++r.refused;
        // True means "go on": a refused name costs only its own entry.
        return true;
    }
    const std::string out = folder + "/" + name;
    if (directory) {
        fs::create_directories(out, ec);
        return true;
    }
    if (skipEmpty && (st.valid & ZIP_STAT_COMP_SIZE) && st.comp_size < 1) return true;
    // Turns an entry away by its declared size before anything is written: with a limit of 100 and
    // 90 bytes done, an entry of 20 exceeds the remaining 10. Comparing with the remainder avoids
    // a sum that could overflow. The declared size may be missing, so the copy loop counts as
    // well.
    if ((st.valid & ZIP_STAT_SIZE) && int64_t(st.size) > maxTotal - r.bytes) {
        r.error = "the archive inflates to more than " + std::to_string(maxTotal) + " bytes";
        return false;
    }
    zip_file_t* file = zip_fopen_index(archive, zip_uint64_t(i), 0);
    if (!file) {
        r.error = "entry " + name + " does not open: " + zip_strerror(archive);
        return false;
    }
    // Streamed to a temporary name, flushed, then renamed.
    const std::string tmp = out + names::kTempSuffix;
    // A file entry may come without a directory entry for its parent folders.
    EnsureFolderOf(out);
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) {
        zip_fclose(file);
        r.error = "cannot create " + tmp;
        return false;
    }
    char buffer[kCopyBuffer];
    bool failed = false;
    while (true) {
        zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            r.error = "entry " + name + " is damaged: " + zip_file_strerror(file);
            failed = true;
            break;
        }
        if (n == 0) break;
        // r.bytes runs across all entries, so the limit holds for the whole archive. The count
        // comes before the write, so the chunk that passes the limit never reaches the disk.
        r.bytes += n;
        if (r.bytes > maxTotal) {
            r.error = "the archive inflates to more than " + std::to_string(maxTotal) + " bytes";
            failed = true;
            break;
        }
        if (std::fwrite(buffer, 1, size_t(n), f) != size_t(n)) {
            r.error = "cannot write " + tmp;
            failed = true;
            break;
        }
    }
    zip_fclose(file);
    // The data is synced before the rename, so the final name does not appear ahead of its
    // contents.
    bool flushed = std::fflush(f) == 0 && SyncFile(fileno(f));
    // fclose stands first in the condition so that the file is closed even when the flush failed.
    flushed = std::fclose(f) == 0 && flushed;
    if (!failed && !flushed) {
        r.error = "cannot write " + tmp;
        failed = true;
    }
    // The rename is tried only when nothing failed before. In the branch, an unset `failed`
    // therefore means that the rename itself failed, and an earlier error text is kept.
    if (failed || std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        if (!failed) r.error = "cannot rename " + tmp;
        return false;
    }
    ++r.written;
    r.files.push_back(name);
    return true;
}

bool MakeFolder(const std::string& folder, ZipResult& r) {
    std::error_code ec;
    // An existing folder is no error here.
    fs::create_directories(folder, ec);
    if (ec) r.error = "cannot create " + folder;
    return !ec;
}

ZipResult Extract(zip_t* archive, const std::string& folder, int64_t maxTotal) {
    ZipResult r;
    if (!MakeFolder(folder, r)) return r;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (!ExtractEntry(archive, i, folder, maxTotal, false, r)) return r;
    // Set only after the last entry. An early return keeps the error along with the counts and
    // names of the files finished so far.
    r.ok = true;
    return r;
}

zip_t* OpenFile(const std::string& archivePath, ZipResult& r) {
    int err = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!archive) {
        zip_error_t e;
        // zip_open reports a bare code; the error object turns it into text and is released again
        // afterwards.
        zip_error_init_with_code(&e, err);
        r.error = archivePath + " is no readable archive: " + zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    return archive;
}

zip_t* OpenBytes(std::span<const uint8_t> data, ZipResult& r) {
    zip_error_t e;
    zip_error_init(&e);
    // The 0 leaves the buffer with the caller, and libzip reads from it without a copy. The bytes
    // must stay valid until the archive is discarded, which ExtractBytes and BeginExtract do
    // before they return.
    zip_source_t* src = zip_source_buffer_create(data.data(), data.size(), 0, &e);
    zip_t* archive = src ? zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &e) : nullptr;
    if (!archive) {
        r.error = std::string("no readable archive: ") + zip_error_strerror(&e);
        // An opened archive owns its source; after a failed open it still belongs to this function
        // and has to be freed here.
        if (src) zip_source_free(src);
    }
    zip_error_fini(&e);
    return archive;
}

// The entry-by-entry extraction's class-wide state.
struct EntryByEntry {
    // Also the "running" flag: non-null from Run until EndExtraction.
    zip_t* reader = nullptr;
    std::string folder;
    // -1 stands before the first entry, because ExtractNext steps forward before it writes.
    zip_int64_t current = -1;
    int64_t maxTotal = ZipExtractor::kDefaultMaxTotal;
    ZipResult result;
};

EntryByEntry& State() {
    static EntryByEntry state;
    return state;
}

}  // namespace

ZipResult ZipExtractor::ExtractFile(const std::string& archivePath, const std::string& folder, int64_t maxTotal) {
    ZipResult r;
    zip_t* archive = OpenFile(archivePath, r);
    if (!archive) return r;
    r = Extract(archive, folder, maxTotal);
    // The archive was only read, so it is closed without writing anything back.
    zip_discard(archive);
    return r;
}

ZipResult ZipExtractor::ExtractBytes(std::span<const uint8_t> data, const std::string& folder, int64_t maxTotal) {
    ZipResult r;
    zip_t* archive = OpenBytes(data, r);
    if (!archive) return r;
    r = Extract(archive, folder, maxTotal);
    zip_discard(archive);
    return r;
}

// ------------------------------------------------------------ entry by entry

ZipResult ZipExtractor::BeginExtract(std::span<const uint8_t> archive, const std::string& folder, int64_t maxTotal) {
    ZipResult r;
    // Checked before opening, since Run would overwrite the reader of the extraction under way.
    if (State().reader) {
        r.error = "an extraction is running";
        return r;
    }
    zip_t* reader = OpenBytes(archive, r);
    if (!reader || !MakeFolder(folder, r)) {
        // Run has not taken over the reader yet, so it is closed here when the folder cannot be
        // made.
        if (reader) zip_discard(reader);
        return r;
    }
    return Run(reader, folder, maxTotal);
}

ZipResult ZipExtractor::BeginExtract(const std::string& archivePath, const std::string& folder, int64_t maxTotal) {
    ZipResult r;
    if (State().reader) {
        r.error = "an extraction is running";
        return r;
    }
    zip_t* reader = OpenFile(archivePath, r);
    if (!reader || !MakeFolder(folder, r)) {
        if (reader) zip_discard(reader);
        return r;
    }
    return Run(reader, folder, maxTotal);
}

// Takes ownership of the reader, which EndExtraction closes. It is passed as void* so that the
// header needs no libzip types. Here ok starts true and is cleared only by a failure, the reverse
// of Extract.
ZipResult ZipExtractor::Run(void* reader, const std::string& folder, int64_t maxTotal) {
    EntryByEntry& s = State();
    s.reader = static_cast<zip_t*>(reader);
    s.folder = folder;
    s.current = -1;
    s.maxTotal = maxTotal;
    s.result = {};
    s.result.ok = true;
    ExtractNext();
    // ExtractNext has run to the end by now; the result moves out and an empty one stays behind.
    return std::exchange(s.result, {});
}

namespace {

// Ends the running extraction (closes and forgets its reader).
void EndExtraction(bool failed) {
    // The result is left in the state, where Run picks it up.
    EntryByEntry& s = State();
    if (s.reader) zip_discard(s.reader);
    s.reader = nullptr;
    s.current = -1;
    if (failed) s.result.ok = false;
}

// Writes the current entry; an I/O error ends the extraction (the files
// written stay).
bool WriteCurrent() {
    EntryByEntry& s = State();
    // Guards a call outside a run, and one made before ExtractNext has chosen an entry.
    if (!s.reader || s.current < 0) return false;
    if (ExtractEntry(s.reader, s.current, s.folder, s.maxTotal, true, s.result)) return true;
    EndExtraction(true);
    return false;
}

}  // namespace

void ZipExtractor::ExtractNext() {
    // Entry after entry (ExtractCurrentEntry's own ExtractNext, unrolled).
    EntryByEntry& s = State();
    while (s.reader) {
        // With two entries the position goes from -1 to 0, 1 and 2; at 2 the extraction ends as
        // successful.
        ++s.current;
        if (s.current >= zip_get_num_entries(s.reader, 0)) return EndExtraction(false);
        // The return value is not needed: a failure has already cleared the reader, which ends the
        // loop.
        WriteCurrent();
    }
}

void ZipExtractor::ExtractCurrentEntry() {
    // Continues with all remaining entries, not just one; after a failure it stops.
    if (WriteCurrent()) ExtractNext();
}

bool ZipExtractor::Extracting() { return State().reader != nullptr; }

std::optional<std::vector<std::string>> ZipExtractor::FileNames(const std::string& archivePath) {
    int err = 0;
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &err);
    if (!archive) return std::nullopt;
    std::vector<std::string> out;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), 0);
        // Applies the same name rule as ExtractEntry and drops directory entries. The name belongs
        // to the archive, so it is copied before the archive is discarded.
        if (name && *name && name[std::char_traits<char>::length(name) - 1] != '/' && IsSafeRelativePath(name))
            out.emplace_back(name);
    }
    zip_discard(archive);
    return out;
}

std::optional<std::vector<std::string>> ZipExtractor::GetFilesIfExists(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path().string());
    // Directory iteration has no fixed order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<uint8_t> ZipExtractor::StripFirstByte(std::span<const uint8_t> bytes) {
    // Without this, begin() + 1 would step past the end of an empty input.
    if (bytes.empty()) return {};
    return std::vector<uint8_t>(bytes.begin() + 1, bytes.end());
}

std::vector<uint8_t> ZipExtractor::PrefixOne(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> out;
    out.reserve(bytes.size() + 1);
    // {5, 6} becomes {1, 5, 6}; StripFirstByte takes the byte off again.
    out.push_back(1);
    out.insert(out.end(), bytes.begin(), bytes.end());
    return out;
}

}  // namespace boot
