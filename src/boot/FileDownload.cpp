#include "FileDownload.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "SafeFiles.h"
#include "StartupState.h"
#include "UpdateNames.h"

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

std::string FileDownload::PartPath(const std::string& target) { return target + names::kPartSuffix; }
std::string FileDownload::ResumePath(const std::string& target) { return PartPath(target) + names::kResumeSuffix; }

void FileDownload::FindResumable(const std::string& folder, std::set<std::string>* targets) {
    const std::string suffix = std::string(names::kPartSuffix) + names::kResumeSuffix;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* d = ::readdir(dir)) {
        const std::string_view name(d->d_name);
        if (name.size() > suffix.size() && name.ends_with(suffix))
            targets->insert(folder + "/" + std::string(name.substr(0, name.size() - suffix.size())));
    }
    ::closedir(dir);
}

FileDownload::State FileDownload::Fail(std::string why) {
    error_ = std::move(why);
    state_ = State::Failed;
    bytes_.clear();
    return state_;
}

bool FileDownload::WritePart(const uint8_t* data, size_t size, bool append) {
    const std::string part = PartPath(target_);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0644);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, data, size);
    return ::close(fd) == 0 && written;
}

FileDownload::State FileDownload::KeepPart(std::string why) {
    const int64_t have = SizeOf(PartPath(target_));
    if (int64_t(bytes_.size()) > std::max<int64_t>(0, have) && int64_t(bytes_.size()) < entry_.Size) {
        resumeFile_ = true;
        if (!WriteKeptFile(ResumePath(target_), ResumeText(entry_)) ||
            !WritePart(bytes_.data(), bytes_.size(), false)) {
            std::error_code ec;
            fs::remove(PartPath(target_), ec);
        }
    }
    return Fail(std::move(why));
}

FileDownload::State FileDownload::Check() {
    if (int64_t(bytes_.size()) != entry_.Size || ContentHash(bytes_) != entry_.Hash) {
        // Not the listed file: the next attempt starts from empty.
        std::error_code ec;
        fs::remove(PartPath(target_), ec);
        fs::remove(ResumePath(target_), ec);
        return Fail("size or hash differs from the list (" + std::to_string(bytes_.size()) + " bytes)");
    }
    state_ = State::Done;
    return state_;
}

FileDownload::State FileDownload::Run(const std::string& url, const std::atomic<bool>* cancel) {
    if (Prepare(url, cancel) != State::Idle) return state_;
    Receive();
    return Finish();
}

FileDownload::State FileDownload::Prepare(const std::string& url, const std::atomic<bool>* cancel) {
    error_.clear();
    cancelled_ = false;
    state_ = State::Idle;
    bytes_.clear();
    offset_ = 0;
    cancel_ = cancel;
    fetch_.reset();
    answer_.reset();
    if (!StartupState::MakeFolderOf(target_)) return Fail("cannot create the folder of " + target_);
    // What an earlier attempt left, when it was for these bytes.
    const std::string part = PartPath(target_);
    auto marker = mayResume_ ? ReadWholeFile(ResumePath(target_)) : std::nullopt;
    resumeFile_ = resumeFile_ || marker.has_value();
    if (marker && *marker == ResumeText(entry_)) {
        if (auto had = ReadWholeFile(part); had && int64_t(had->size()) <= entry_.Size) {
            bytes_.assign(had->begin(), had->end());
            offset_ = int64_t(bytes_.size());
        }
    }
    // Complete already: only the check is left.
    if (offset_ == entry_.Size && offset_ > 0) return Check();
    engine::Download::Request request;
    request.url = url;
    if (offset_ > 0) request.rangeFirst = offset_;
    // A little more than the file may not come; a larger answer is wrong.
    request.maxBytes = entry_.Size + 1;
    request.timeoutSeconds = 60;
    fetch_ = engine::Download::PrepareFetch(std::move(request), cancel);
    return state_;
}

void FileDownload::Send() {
    if (fetch_) fetch_->Send();
}

void FileDownload::Receive() {
    if (!fetch_) return;
    answer_ = fetch_->Wait();
    fetch_.reset();
}

FileDownload::State FileDownload::Finish() {
    if (state_ != State::Idle) return state_;
    Receive();
    if (!answer_) return Fail("no request was prepared");
    engine::Download::Result answer = std::move(*answer_);
    answer_.reset();
    if (cancel_ && *cancel_) {
        cancelled_ = true;
        return Fail("cancelled");
    }
    const std::string part = PartPath(target_);
    const int code = answer.responseCode;
    const auto& body = answer.bytes;
    if (code == 206) {
        auto it = answer.headers.find("content-range");
        const int64_t start = it == answer.headers.end() ? -1 : RangeStart(it->second);
        if (start != offset_) {
            // Not the bytes asked for: start over.
            std::error_code ec;
            fs::remove(part, ec);
            return Fail("206 answer starting at " + std::to_string(start) + ", not " + std::to_string(offset_));
        }
        bytes_.insert(bytes_.end(), body.begin(), body.end());
    } else if (code == 200) {
        bytes_ = std::move(answer.bytes);
    } else if (code == 416 && offset_ == entry_.Size) {
        // Nothing left to send: the file is complete.
    } else {
        std::error_code ec;
        if (code == 416) fs::remove(part, ec);
        return Fail(answer.error.empty() ? "status " + std::to_string(code) : answer.error);
    }
    if (!answer.error.empty()) return KeepPart(answer.error);
    if (int64_t(bytes_.size()) < entry_.Size) return KeepPart("incomplete download");
    return Check();
}

bool FileDownload::Commit(std::string* aside) {
    if (state_ != State::Done) return false;
    const std::string part = PartPath(target_), resume = ResumePath(target_);
    int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot create " + part + ": " + std::strerror(errno)), false;
    const bool written = WriteAll(fd, bytes_.data(), bytes_.size());
    const int writeErrno = errno;
    // The bytes start for the disk now: the batch's flush then mostly finds
    // them there.
    if (written) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
    std::error_code ec;
    if (!written) {
        fs::remove(part, ec);
        return Fail("cannot write " + part + ": " + std::strerror(writeErrno)), false;
    }
    // A folder in the target's place makes the rename fail (EISDIR): it is
    // set aside then, and the rename tried again.
    int renamed = ::rename(part.c_str(), target_.c_str());
    if (renamed != 0 && errno == EISDIR) {
        std::string why;
        if (!SetAsideFolderInPlace(target_, aside, &why)) return Fail(why), false;
        renamed = ::rename(part.c_str(), target_.c_str());
    }
    if (renamed != 0) {
        const int renameErrno = errno;
        fs::remove(part, ec);
        return Fail("cannot rename " + part + ": " + std::strerror(renameErrno)), false;
    }
    if (resumeFile_) fs::remove(resume, ec);
    bytes_.clear();
    bytes_.shrink_to_fit();
    return true;
}

}  // namespace boot
