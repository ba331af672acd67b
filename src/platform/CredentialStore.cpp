/*
 * Keeps a two-level dictionary in memory, service to account to secret, and mirrors it to a
 * property list file. Get, Set and Delete take the one mutex, load the file on first use and then
 * work on the dictionary; Set and Delete write the whole file back when they change it. Load and
 * Save take no lock themselves, so they must be called with the mutex held.
 */
#include "platform/CredentialStore.h"

#include <mutex>

#include <sys/stat.h>

#include "engine/io/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

struct StoreState {
    std::mutex mutex;
    bool loaded = false;
    Value entries = Value::Dictionary();  // service -> { account -> secret }
};

StoreState& K() {
    static StoreState* k = new StoreState();
    return *k;
}

std::filesystem::path Folder() { return Paths::Library() / "Credentials"; }

void EnsureFolder() {
    std::error_code ec;
    auto dir = Folder();
    std::filesystem::create_directories(dir, ec);
    ::chmod(dir.c_str(), 0700);
}

void Load(StoreState& k) {
    if (k.loaded) return;
    // Set before the file is read, so a missing or unreadable file is tried once and the store
    // then starts empty.
    k.loaded = true;
    auto file = CredentialStore::FilePath();
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return;
    // The mask picks the group and other bits: mode 0644 leaves 044 and is tightened, 0600 leaves
    // 0.
    if ((st.st_mode & 077) != 0) ::chmod(file.c_str(), 0600);  // tighten a loosened file
    auto v = PropertyList::ReadFile(file);
    if (v && v->isDictionary()) {
        k.entries = *v;
        return;
    }
    // Set aside (still 0600: the same file under another name) rather than
    // overwritten by the next write.
    PropertyList::SetAsideUnreadable(file, "CredentialStore", "store file");
}

bool Save(StoreState& k) {
    EnsureFolder();
    // 0600 from the start: the temporary file holds the secrets too.
    if (!engine::AtomicWriteFile(CredentialStore::FilePath(), PropertyList::Write(k.entries), nullptr, 0600)) {
        NSLog("CredentialStore: cannot write the store file");
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path CredentialStore::FilePath() { return Folder() / "credentials.plist"; }

std::optional<std::string> CredentialStore::Get(std::string_view service, std::string_view account) {
    std::lock_guard<std::mutex> lock(K().mutex);
    Load(K());
    const Value& accounts = K().entries.get(service);
    const Value* v = accounts.find(account);
    if (!v || !v->isString()) return std::nullopt;
    return v->stringValue();
}

bool CredentialStore::Set(std::string_view service, std::string_view account, std::string_view secret) {
    std::lock_guard<std::mutex> lock(K().mutex);
    Load(K());
    Value accounts = K().entries.get(service);
    if (!accounts.isDictionary()) accounts = Value::Dictionary();
    accounts.set(account, Value(std::string(secret)));
    // Kept so that a failed write can be undone and memory does not show an entry the file lacks.
    Value before = K().entries;
    K().entries.set(service, std::move(accounts));
    if (!Save(K())) {
        K().entries = std::move(before);
        return false;
    }
    return true;
}

bool CredentialStore::Delete(std::string_view service, std::string_view account) {
    std::lock_guard<std::mutex> lock(K().mutex);
    Load(K());
    Value* accounts = K().entries.find(service);
    if (!accounts || !accounts->contains(account)) return true;
    Value before = K().entries;
    accounts->erase(account);
    if (!Save(K())) {
        K().entries = std::move(before);
        return false;
    }
    return true;
}

void CredentialStore::ResetForTesting() {
    std::lock_guard<std::mutex> lock(K().mutex);
    K().loaded = false;
    // Load replaces the entries only when it reads a dictionary, so old ones would otherwise
    // outlive a missing file.
    K().entries = Value::Dictionary();
}

}  // namespace platform
