#include "FileDownload.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include "SafeFiles.h"
#include "UpdateNames.h"
#include "engine/io/Download.h"
#include "engine/io/Files.h"

namespace boot {

namespace fs = std::filesystem;

namespace {

int64_t SizeOf(const std::string& path) {
    std::error_code ec;
    auto n = fs::file_size(path, ec);
    return ec ? -1 : int64_t(n);
}

std::string ResumeText(const ResourceListEntry& e) { return std::to_string(e.Size) + "," + e.Hash + "\n"; }

// The first byte of a "bytes FIRST-LAST/TOTAL" Content-Range; -1 when none.
int64_t RangeStart(const std::string& value) {
    if (value.rfind("bytes ", 0) != 0) return -1;
    size_t dash = value.find('-', 6);
    int64_t first = -1;
    if (dash == std::string::npos || !ParseInt64(std::string_view(value).substr(6, dash - 6), first)) return -1;
    return first;
}

}  // namespace

FileDownload::FileDownload(std::string targetPath, ResourceListEntry entry)
    : target_(std::move(targetPath)), entry_(std::move(entry)) {}

FileDownload::~FileDownload() { Cancel(); }

std::string FileDownload::PartPath(const std::string& target) { return target + names::kPartSuffix; }
std::string FileDownload::ResumePath(const std::string& target) { return PartPath(target) + names::kResumeSuffix; }

int64_t FileDownload::received() const {
    int64_t n = std::max<int64_t>(0, SizeOf(PartPath(target_)));
    if (download_ && !download_->isDone()) n += download_->bytesDownloaded();
    return n;
}

void FileDownload::Fail(std::string why) {
    download_.reset();
    error_ = std::move(why);
    state_ = State::Failed;
}

void FileDownload::Start(const std::string& url) {
    error_.clear();
    state_ = State::Running;
    const std::string part = PartPath(target_), resume = ResumePath(target_);
    if (!EnsureFolderOf(target_)) return Fail("cannot create the folder of " + target_);
    offset_ = 0;
    auto marker = ReadWholeFile(resume);
    int64_t have = SizeOf(part);
    if (marker && *marker == ResumeText(entry_) && have >= 0 && have <= entry_.Size) {
        offset_ = have;
    } else {
        std::error_code ec;
        fs::remove(part, ec);
        std::string why;
        if (!engine::AtomicWriteFile(resume, ResumeText(entry_), &why)) return Fail(why);
        if (!AppendToPart(nullptr, 0, true)) return Fail("cannot create " + part);
    }
    if (offset_ == entry_.Size && offset_ > 0) {
        // Complete already: only the check is left.
        if (Finalize()) state_ = State::Done;
        return;
    }
    engine::Download::Request request;
    request.url = url;
    if (offset_ > 0) request.rangeFirst = offset_;
    // A little more than the file may not come; a larger answer is wrong.
    request.maxBytes = entry_.Size + 1;
    request.timeoutSeconds = 60;
    download_ = engine::Download::Start(std::move(request));
}

void FileDownload::Cancel() {
    if (download_ && !download_->isDone()) download_->Abort();
    download_.reset();
    if (state_ == State::Running) {
        state_ = State::Failed;
        error_ = "cancelled";
    }
}

bool FileDownload::AppendToPart(const uint8_t* data, size_t size, bool truncate) {
    const std::string part = PartPath(target_);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : O_APPEND), 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < size) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += size_t(n);
    }
    bool ok = SyncFile(fd);
    return ::close(fd) == 0 && ok;
}

bool FileDownload::Finalize() {
    const std::string part = PartPath(target_), resume = ResumePath(target_);
    std::error_code ec;
    auto bytes = ReadWholeFile(part);
    if (!bytes) {
        Fail("cannot read " + part);
        return false;
    }
    if (int64_t(bytes->size()) != entry_.Size || ContentHash(*bytes) != entry_.Hash) {
        // Not the listed file: the next attempt starts from empty.
        fs::remove(part, ec);
        fs::remove(resume, ec);
        Fail("size or hash differs from the list (" + std::to_string(bytes->size()) + " bytes)");
        return false;
    }
    if (::rename(part.c_str(), target_.c_str()) != 0) {
        Fail("cannot rename " + part + ": " + std::strerror(errno));
        return false;
    }
    fs::remove(resume, ec);
    return true;
}

FileDownload::State FileDownload::Poll() {
    if (state_ != State::Running || !download_ || !download_->isDone()) return state_;
    auto dl = std::move(download_);
    const int code = dl->responseCode();
    const auto& body = dl->bytes();
    const int64_t have = std::max<int64_t>(0, SizeOf(PartPath(target_)));
    bool written = true;
    if (code == 206) {
        auto it = dl->responseHeaders().find("content-range");
        int64_t start = it == dl->responseHeaders().end() ? -1 : RangeStart(it->second);
        if (start != have) {
            // Not the bytes asked for: start over.
            AppendToPart(nullptr, 0, true);
            return Fail("206 answer starting at " + std::to_string(start) + ", not " + std::to_string(have)), state_;
        }
        written = AppendToPart(body.data(), body.size(), false);
    } else if (code == 200) {
        written = AppendToPart(body.data(), body.size(), true);
    } else if (code == 416 && have == entry_.Size) {
        // Nothing left to send: the file is complete.
    } else {
        if (code == 416) AppendToPart(nullptr, 0, true);
        return Fail(dl->error().empty() ? "status " + std::to_string(code) : dl->error()), state_;
    }
    if (!written) return Fail("cannot write " + PartPath(target_)), state_;
    if (!dl->error().empty()) return Fail(dl->error()), state_;
    if (SizeOf(PartPath(target_)) != entry_.Size) {
        if (SizeOf(PartPath(target_)) > entry_.Size) AppendToPart(nullptr, 0, true);
        return Fail("incomplete download"), state_;
    }
    if (Finalize()) state_ = State::Done;
    return state_;
}

}  // namespace boot
