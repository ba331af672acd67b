// The game's static data: compressed JSON tables, one file per table,
// downloaded with the resources.
//
// LoadAll requests the four start-up files (the text table, the table list,
// the bundle index and the error codes); LoadNext, called once a frame,
// then requests one listed table per call once the text table is there.
// A table stays compressed until the first Get, which inflates and parses
// it and keeps the parsed value (the same object for every later Get).
// When every listed table has arrived, Loaded() turns true and
// kLoadedNotification is broadcast on the message hub.
//
// A file that cannot be downloaded (or is no gzip stream) is tried again
// twice; then the failure is logged, kFailedNotification is broadcast with
// the file's address, and a message box offers to try again, so start-up
// never waits for it without a word. A table that does not inflate or
// parse is logged once and reads as none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/resources/Json.h"

namespace framework {

class LoadParam;
class LoadRequest;

// Where the progress of the table download is shown: the loading overlay,
// while the start-up component exists.
using ConfigProgressHook = std::function<void(const std::string& text, int32_t percent)>;

class ConfigTables {
public:
    static constexpr const char* kTextTableFile = "texts.gz";
    static constexpr const char* kTableListFile = "list.gz";
    static constexpr const char* kBundleIndexFile = "bundles.gz";
    static constexpr const char* kErrorCodesFile = "errors.gz";
    static constexpr const char* kTableSuffix = ".json.gz";
    static constexpr const char* kLoadedNotification = "ConfigTablesLoaded";
    static constexpr const char* kFailedNotification = "ConfigTablesFailed";
    static constexpr const char* kProgressTemplateKey = "config.loading";
    static constexpr const char* kFailedTextKey = "config.failed";
    // Attempts per file before the failure is reported.
    static constexpr int kAttempts = 3;

    static ConfigTables& Instance();

    void LoadAll();
    void LoadNext();
    // The parsed table (or its decoded text when it parses to nothing);
    // none for a name that is not a table or a table that does not read.
    std::shared_ptr<const JsonValue> Get(std::string_view name);
    // The same table for a look at it: a table no Get asked for yet is
    // parsed for the caller alone and stays compressed here, so that
    // looking at every table keeps no more than using some.
    std::shared_ptr<const JsonValue> Peek(std::string_view name);

    // The largest a table or text file may inflate to: more is taken for a
    // decompression bomb and the file reads as failed.
    static constexpr std::size_t kMaxTableBytes = std::size_t(8) << 20;

    // Inflates a gzip stream (and decodes it as UTF-8); throws
    // engine::GzipError for anything else, also for more than kMaxTableBytes.
    static std::string Decompress(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> DecompressBytes(std::span<const uint8_t> bytes);

    bool Loaded() const { return loaded_; }
    bool TextTableReady() const { return textTableReady_; }
    bool Started() const { return started_; }
    int32_t Total() const { return total_; }
    int32_t Arrived() const { return arrived_; }
    const std::vector<std::string>& PendingNames() const { return pending_; }
    // Addresses whose download failed for good (until tried again).
    const std::vector<std::string>& FailedFiles() const { return failed_; }
    bool HasTable(std::string_view name) const { return tables_.count(std::string(name)) > 0; }
    // The error-code file's text (for the error-code table).
    const std::optional<std::string>& ErrorCodesText() const { return errorCodes_; }

    // Requests every failed file again.
    void Retry();

    // Set by the start-up component while it exists.
    void SetProgressHook(ConfigProgressHook hook) { progress_ = std::move(hook); }
    // ErrorCodeTable.Load, installed by the scene services.
    void SetErrorCodesHook(std::function<void(const std::string&)> hook) { errorCodesHook_ = std::move(hook); }

    // The session reset: the loaded and started flags cleared, so that the
    // next LoadAll loads the files again. The counts, the names still
    // pending and the attempts start over with it, so the next start-up
    // waits for every table of the list it downloads; the tables already
    // held stay until their new files replace them.
    void ClearLoaded();
    // A fresh holder, and a parsed table put in place (tests).
    void Reset();
    void SetTableForTests(const std::string& name, JsonValue value);
    void SetLoadedForTests() { loaded_ = started_ = true; }

private:
    ConfigTables();
    struct Entry {
        std::shared_ptr<const std::vector<uint8_t>> bytes;  // until first use
        std::shared_ptr<const JsonValue> value;             // after
        bool broken = false;
    };

    static std::shared_ptr<const JsonValue> Parse(std::string_view name, const Entry& e);
    void Request(const std::string& address, void (ConfigTables::*done)(LoadParam&));
    void OnTextTable(LoadParam& result);
    void OnTableList(LoadParam& result);
    void OnBundleIndex(LoadParam& result);
    void OnErrorCodes(LoadParam& result);
    void OnTable(LoadParam& result);
    void OnFailed(LoadRequest& request);
    void FileFailed(const std::string& address, const std::string& reason);
    // The file's text, or none after reporting it as failed.
    std::optional<std::string> TextOf(LoadParam& result);

    std::unordered_map<std::string, Entry> tables_;
    std::vector<std::string> pending_;
    bool loaded_ = false;
    bool textTableReady_ = false;
    bool started_ = false;
    int32_t total_ = 0;
    int32_t arrived_ = 0;
    std::string progressTemplate_;
    std::optional<std::string> errorCodes_;
    std::map<std::string, int> attempts_;
    std::map<std::string, void (ConfigTables::*)(LoadParam&)> handlers_;
    std::vector<std::string> failed_;
    ConfigProgressHook progress_;
    std::function<void(const std::string&)> errorCodesHook_;
};

}  // namespace framework
