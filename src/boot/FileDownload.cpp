#include "FileDownload.h"

#include <algorithm>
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

// ------------------------------------------------------------ DownloadTarget

DownloadTarget::~DownloadTarget() {
    if (fd_ >= 0) ::close(fd_);
}

bool DownloadTarget::Open(int64_t keep) {
    if (fd_ >= 0) ::close(fd_);
    failed_ = false;
    error_.clear();
    openErrno_ = 0;
    // Emptied by the open itself (a file it makes has nothing to cut).
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (keep == 0 ? O_TRUNC : 0), 0644);
    if (fd_ < 0 || (keep > 0 && (::ftruncate(fd_, off_t(keep)) != 0 || ::lseek(fd_, off_t(keep), SEEK_SET) < 0))) {
        openErrno_ = errno;
        error_ = "cannot open " + path_ + ": " + std::strerror(openErrno_);
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        return false;
    }
    length_ = keep;
    return true;
}

bool DownloadTarget::Write(const uint8_t* data, size_t size) {
    if (fd_ < 0 || failed_) return false;
    if (!WriteAll(fd_, data, size)) {
        failed_ = true;
        error_ = "cannot write " + path_ + ": " + std::strerror(errno);
        return false;
    }
    length_ += int64_t(size);
    return true;
}

bool DownloadTarget::Close() {
    if (fd_ < 0) return !failed_;
    if (::close(fd_) != 0 && !failed_) {
        failed_ = true;
        error_ = "cannot write " + path_ + ": " + std::strerror(errno);
    }
    fd_ = -1;
    return !failed_;
}

// ------------------------------------------------------------ FileDownload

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

FileDownload::State FileDownload::Check(bool matched) {
    if (!matched && (int64_t(bytes_.size()) != entry_.Size || ContentHash(bytes_) != entry_.Hash)) {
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
    part_.reset();
    answerCode_ = 0;
    answerStart_ = 0;
    rangeRefused_ = wrote_ = openPending_ = writeAtCommit_ = false;
    unwritten_ = 0;
    writeError_.clear();
    // What an earlier attempt left, when it was for these bytes.
    const std::string part = PartPath(target_);
    auto marker = mayResume_ ? ReadWholeFile(ResumePath(target_)) : std::nullopt;
    resumeFile_ = resumeFile_ || marker.has_value();
    resumeCurrent_ = marker && *marker == ResumeText(entry_);
    if (resumeCurrent_) {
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
    request.sink = [this](const engine::Download::BodyPiece& piece) { return OnPiece(piece); };
    fetch_ = engine::Download::PrepareFetch(std::move(request), cancel);
    return state_;
}

bool FileDownload::OpenPart(int64_t keep, bool whole) {
    part_ = std::make_unique<DownloadTarget>(PartPath(target_));
    // The folders were made when the queue was built: one is made here
    // only when it has gone since.
    bool opened = part_->Open(keep);
    if (!opened && part_->missingFolder()) {
        if (!StartupState::MakeFolderOf(target_)) {
            writeError_ = "cannot create the folder of " + target_;
            return false;
        }
        opened = part_->Open(keep);
    }
    if (!opened) {
        writeError_ = part_->error();
        return false;
    }
    if (!resumeCurrent_ && !whole) {
        // Written after the part was cut to what it keeps: a resume file
        // never names bytes of another version.
        const std::string text = ResumeText(entry_);
        const std::string resume = ResumePath(target_);
        int fd = ::open(resume.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool written = fd >= 0 && WriteAll(fd, text.data(), text.size());
        if (fd >= 0 && ::close(fd) != 0) written = false;
        if (!written) {
            writeError_ = "cannot write " + resume + ": " + std::strerror(errno);
            return false;
        }
        resumeFile_ = resumeCurrent_ = true;
    }
    return true;
}

bool FileDownload::OnPiece(const engine::Download::BodyPiece& piece) {
    if (piece.first) {
        answerCode_ = piece.code;
        part_.reset();
        openPending_ = false;
        unwritten_ = 0;
        if (piece.code == 206) {
            auto it = piece.headers->find("content-range");
            answerStart_ = it == piece.headers->end() ? -1 : RangeStart(it->second);
            if (answerStart_ != offset_) {
                // Not the bytes asked for: nothing of it is kept.
                rangeRefused_ = true;
                return false;
            }
            bytes_.resize(size_t(offset_));
            openPending_ = true;
            partKeep_ = offset_;
        } else if (piece.code == 200) {
            // The whole file again: written from its start.
            bytes_.clear();
            openPending_ = true;
            partKeep_ = 0;
        }
    }
    // The body of another status (an error page) is not kept.
    if (!part_ && !openPending_) return answerCode_ != 200 && answerCode_ != 206;
    bytes_.insert(bytes_.end(), piece.data, piece.data + piece.size);
    unwritten_ += piece.size;
    // The piece that completes the listed size is written by Finish, once
    // the next file's request is out: its files are made while that
    // request travels. Every other piece goes to the disk as it comes.
    if (int64_t(bytes_.size()) == entry_.Size) return true;
    return WritePending();
}

bool FileDownload::WritePending() {
    if (openPending_) {
        openPending_ = false;
        if (!OpenPart(partKeep_)) return false;
    }
    if (unwritten_ == 0 || !part_) return true;
    const size_t n = std::exchange(unwritten_, 0);
    if (!part_->Write(bytes_.data() + (bytes_.size() - n), n)) {
        writeError_ = part_->error();
        return false;
    }
    wrote_ = true;
    return true;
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
    // What came goes to the part file (closed with its object on every way
    // out but the checked end), the last piece too. A body that came in one
    // piece, whole and the listed file, is written by Commit, without a
    // resume file, on the thread that puts it in place: there is nothing
    // for a later attempt to go on from (a part file without a resume file
    // is started over), so a stop before the rename loses it either way.
    bool whole = false;
    if (openPending_ && writeError_.empty() && !rangeRefused_ && answer.error.empty() && !(cancel_ && *cancel_) &&
        (answer.responseCode == 200 || answer.responseCode == 206) && int64_t(bytes_.size()) == entry_.Size)
        whole = ContentHash(bytes_) == entry_.Hash;
    if (writeError_.empty() && !rangeRefused_ && !whole) WritePending();
    writeAtCommit_ = whole;
    if (cancel_ && *cancel_) {
        cancelled_ = true;
        part_.reset();
        return Fail("cancelled");
    }
    const std::string part = PartPath(target_);
    const int code = answer.responseCode;
    std::error_code ec;
    if (rangeRefused_) {
        fs::remove(part, ec);
        part_.reset();
        return Fail("206 answer starting at " + std::to_string(answerStart_) + ", not " + std::to_string(offset_));
    }
    if (!writeError_.empty()) {
        part_.reset();
        return Fail(writeError_);
    }
    if (code == 206 || code == 200) {
        // An empty body brought no piece: a 200 one still empties the file.
        if (code == 200 && !part_ && !whole && answer.error.empty()) {
            bytes_.clear();
            if (!OpenPart(0)) return Fail(writeError_);
        }
    } else if (code == 416 && offset_ == entry_.Size) {
        // Nothing left to send: the file is complete.
    } else {
        if (code == 416) fs::remove(part, ec);
        part_.reset();
        return Fail(answer.error.empty() ? "status " + std::to_string(code) : answer.error);
    }
    // A cut answer keeps its bytes in the part file for a resume.
    if (!answer.error.empty()) {
        part_.reset();
        return Fail(answer.error);
    }
    if (int64_t(bytes_.size()) < entry_.Size) {
        part_.reset();
        return Fail("incomplete download");
    }
    // The checked part file stays open for Commit, which closes it (on the
    // thread that puts it in place).
    return Check(whole);
}

bool FileDownload::Commit(std::string* aside) {
    if (state_ != State::Done) return false;
    const std::string part = PartPath(target_), resume = ResumePath(target_);
    std::error_code ec;
    if (std::exchange(writeAtCommit_, false) && (!OpenPart(0, true) || !part_->Write(bytes_.data(), bytes_.size()))) {
        const std::string why = writeError_.empty() ? part_->error() : writeError_;
        part_.reset();
        fs::remove(part, ec);
        return Fail(why), false;
    }
    if (part_) {
        const bool closed = part_->Close();
        const std::string why = part_->error();
        part_.reset();
        if (!closed) {
            fs::remove(part, ec);
            return Fail(why), false;
        }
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

// ------------------------------------------------------------ UrlRequester

engine::IEnumerator UrlRequester::Request(std::string address) {
    request_ = engine::Download::Get(address);
    request_->SetThreadPriority(3);
    co_yield request_;
}

}  // namespace boot
