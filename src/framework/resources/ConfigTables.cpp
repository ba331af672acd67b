/*
 * Downloads, holds and lazily parses the configuration tables. Each file goes through Request,
 * which remembers its handler and counts the attempt; a finished download reaches that handler,
 * and a failed one reaches FileFailed, which requests it again or reports it. The table list fills
 * pending_, LoadNext drains it, and OnTable stores the compressed bytes and counts arrivals until
 * loaded_ turns true. Parsing waits for Get or Peek, which also remember a table that does not
 * read.
 */
#include "framework/resources/ConfigTables.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Download.h"
#include "engine/io/Gzip.h"
#include "framework/connection/MessageHub.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"

namespace framework {

ConfigTables& ConfigTables::Instance() {
    static ConfigTables tables;
    return tables;
}

ConfigTables::ConfigTables() : progressTemplate_(BuiltinText::Get(kProgressTemplateKey)) {}

void ConfigTables::Reset() {
    tables_.clear();
    pending_.clear();
    loaded_ = textTableReady_ = started_ = false;
    total_ = arrived_ = 0;
    progressTemplate_ = BuiltinText::Get(kProgressTemplateKey);
    errorCodes_.reset();
    attempts_.clear();
    handlers_.clear();
    failed_.clear();
    progress_ = nullptr;
    errorCodesHook_ = nullptr;
}

void ConfigTables::ClearLoaded() {
    loaded_ = false;
    started_ = false;
    pending_.clear();
    total_ = arrived_ = 0;
    attempts_.clear();
    failed_.clear();
}

void ConfigTables::SetTableForTests(const std::string& name, JsonValue value) {
    Entry e;
    e.value = std::make_shared<const JsonValue>(std::move(value));
    tables_[name] = std::move(e);
}

std::vector<uint8_t> ConfigTables::DecompressBytes(std::span<const uint8_t> bytes) {
    return engine::Gzip::Decompress(bytes, engine::CompressionFormat::Gzip, kMaxTableBytes);
}

std::string ConfigTables::Decompress(std::span<const uint8_t> bytes) {
    return engine::Gzip::DecompressText(bytes, engine::CompressionFormat::Gzip, kMaxTableBytes);
}

void ConfigTables::Request(const std::string& address, void (ConfigTables::*done)(LoadParam&)) {
    // Kept by address so that FileFailed and Retry can repeat the request with the same handler.
    handlers_[address] = done;
    ++attempts_[address];
    ResourceLoader::Instance().LoadData(address, LoadCallback(this, done), {},
                                        LoadStatusCallback(this, &ConfigTables::OnFailed), {}, 2);
}

void ConfigTables::LoadAll() {
    if (started_) return;
    started_ = true;
    Request(AssetPaths::ConfigPath(kTextTableFile), &ConfigTables::OnTextTable);
    Request(AssetPaths::ConfigPath(kTableListFile), &ConfigTables::OnTableList);
    Request(AssetPaths::ConfigPath(kBundleIndexFile), &ConfigTables::OnBundleIndex);
    Request(AssetPaths::ConfigPath(kErrorCodesFile), &ConfigTables::OnErrorCodes);
}

void ConfigTables::LoadNext() {
    // Names wait until the text table is loaded, even if the list arrives first.
    if (pending_.empty() || !textTableReady_) return;
    std::string name = std::move(pending_.front());
    pending_.erase(pending_.begin());
    Request(AssetPaths::ConfigPath(name + kTableSuffix), &ConfigTables::OnTable);
}

std::optional<std::string> ConfigTables::TextOf(LoadParam& result) {
    const std::string address = result.path;
    std::optional<std::string> text;
    try {
        if (!result.bytes) throw engine::GzipError("no bytes arrived");
        text = Decompress(*result.bytes);
    } catch (const std::exception& e) {
        // Released before FileFailed, which may request the same address again at once.
        ResourceLoader::Instance().Release(address);
        FileFailed(address, e.what());
        return std::nullopt;
    }
    ResourceLoader::Instance().Release(address);
    return text;
}

void ConfigTables::OnTextTable(LoadParam& result) {
    auto text = TextOf(result);
    if (!text) return;
    TextTable::Load(*text);
    textTableReady_ = true;
}

void ConfigTables::OnTableList(LoadParam& result) {
    auto text = TextOf(result);
    if (!text) return;
    int32_t pieces = 0;
    std::string_view rest = *text;
    for (;;) {
        std::size_t comma = rest.find(',');
        // Without a comma substr takes the whole rest, so the last name is queued before the loop
        // ends: a,b,c gives three names and total_ 3.
        pending_.emplace_back(rest.substr(0, comma));
        ++pieces;
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    total_ = pieces;
}

void ConfigTables::OnBundleIndex(LoadParam& result) {
    auto text = TextOf(result);
    if (!text) return;
    BundleIndex::Load(*text);
}

void ConfigTables::OnErrorCodes(LoadParam& result) {
    auto text = TextOf(result);
    if (!text) return;
    errorCodes_ = *text;
    if (errorCodesHook_) errorCodesHook_(*text);
}

void ConfigTables::OnTable(LoadParam& result) {
    const std::string address = result.path;
    // The name is what follows the last separator, without the suffix.
    std::string name = address.substr(
        address.rfind(AssetPaths::Separator) == std::string::npos ? 0 : address.rfind(AssetPaths::Separator) + 1);
    const std::string suffix = kTableSuffix;
    // An address ending in /config/item.json.gz leaves item, the key that Get looks up.
    for (std::size_t at; (at = name.find(suffix)) != std::string::npos;) name.erase(at, suffix.size());

    Entry entry;
    // The bytes are not checked here, so a damaged table still counts as arrived and fails at its
    // first use. Missing bytes become an empty vector because Parse dereferences the pointer.
    entry.bytes = result.bytes ? result.bytes : std::make_shared<const std::vector<uint8_t>>();
    tables_[name] = std::move(entry);
    ResourceLoader::Instance().Release(address);

    ++arrived_;
    // loaded_ keeps the broadcast to one per load, even if more tables arrive afterwards.
    if (arrived_ >= total_ && !loaded_) {
        loaded_ = true;
        MessageHub::Broadcast(kLoadedNotification);
    }
    // Rounded up and capped at 100: 1 of 3 arrived is 33.3 and shows as 34. With no total the
    // division is skipped and the share is 100.
    const float share = total_ > 0 ? float(arrived_) * 100.0f / float(total_) : 100.0f;
    const int32_t percent = std::min(int32_t(std::ceil(share)), 100);
    if (progress_) progress_(TextTable::Format({progressTemplate_, std::to_string(percent)}), percent);
}

void ConfigTables::OnFailed(LoadRequest& request) {
    FileFailed(request.path(), request.timedOut() ? "timed out" : "download failed");
}

void ConfigTables::FileFailed(const std::string& address, const std::string& reason) {
    auto handler = handlers_.find(address);
    if (handler == handlers_.end()) return;
    // Request has already counted this attempt: counts 1 and 2 lead to another try, and the
    // failure at 3 is reported.
    if (attempts_[address] < kAttempts) {
        engine::Debug::LogWarning("ConfigTables: " + engine::Download::RedactUrl(address) + " " + reason +
                                  ", trying again");
        Request(address, handler->second);
        return;
    }
    engine::Debug::LogError("ConfigTables: " + engine::Download::RedactUrl(address) +
                            " could not be loaded: " + reason);
    failed_.push_back(address);
    MessageHub::Broadcast(kFailedNotification, engine::Value(address));
    MessageBoxRequest box;
    // Shows the file name alone. With no slash rfind gives npos, and adding 1 wraps to 0, so the
    // whole address is shown.
    box.message = BuiltinText::Get(kFailedTextKey) + address.substr(address.rfind('/') + 1);
    box.confirm = GameDelegate(this, &ConfigTables::Retry);
    box.confirmText = BuiltinText::Get(BuiltinText::kDialogButton);
    box.secondText = kDefaultSecondButton;
    services::ShowMessageBox(box);
}

void ConfigTables::Retry() {
    std::vector<std::string> files;
    // Taken out first, because a request that fails again may append to failed_ while this loop
    // runs.
    files.swap(failed_);
    for (const auto& address : files) {
        auto handler = handlers_.find(address);
        if (handler == handlers_.end()) continue;
        attempts_[address] = 0;
        Request(address, handler->second);
    }
}

// Text that parses to null is returned as a string value, so a null pointer is left to mean
// failure. The entry is not changed here; the callers record the outcome.
std::shared_ptr<const JsonValue> ConfigTables::Parse(std::string_view name, const Entry& e) {
    try {
        std::string text = Decompress(*e.bytes);
        JsonValue parsed = Json::Deserialize(text);
        if (parsed.IsNull()) return std::make_shared<const JsonValue>(std::move(text));
        return std::make_shared<const JsonValue>(std::move(parsed));
    } catch (const std::exception& ex) {
        engine::Debug::LogError("ConfigTables: table " + std::string(name) + " does not read: " + ex.what());
        return nullptr;
    }
}

std::shared_ptr<const JsonValue> ConfigTables::Get(std::string_view name) {
    auto it = tables_.find(std::string(name));
    if (it == tables_.end()) return nullptr;
    Entry& e = it->second;
    // An entry is compressed, parsed or broken. The last two are answered here, so a broken table
    // returns null without being parsed or logged again.
    if (e.value || e.broken) return e.value;
    e.value = Parse(name, e);
    e.broken = !e.value;
    e.bytes.reset();
    return e.value;
}

std::shared_ptr<const JsonValue> ConfigTables::Peek(std::string_view name) {
    auto it = tables_.find(std::string(name));
    if (it == tables_.end()) return nullptr;
    Entry& e = it->second;
    if (e.value || e.broken) return e.value;
    auto value = Parse(name, e);
    // A success is not stored, so each Peek before the first Get parses anew; a failure is stored,
    // which keeps it to one log line.
    if (!value) {
        e.broken = true;
        e.bytes.reset();
    }
    return value;
}

}  // namespace framework
