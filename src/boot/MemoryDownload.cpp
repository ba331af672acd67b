/*
 * Fetches one address into a byte buffer over as many attempts as it takes. Begin() starts a
 * ranged request at the length of bytes_, Poll() notices its end, Take() judges the answer and
 * merges the body, and the stored delegate is then called. bytes_ is the state carried from one
 * attempt to the next, so changing it anywhere but in Take() would shift the offset asked for.
 */
#include "MemoryDownload.h"

#include "ResourceList.h"
#include "engine/io/Download.h"

namespace boot {

namespace {

// The length a 416 answer names ("bytes */N"); -1 when none.
int64_t TotalOf416(const engine::Download& dl) {
    auto it = dl.responseHeaders().find("content-range");
    // A result of -1 cannot equal a buffer size, so a missing or odd header does not pass for a
    // complete body.
    if (it == dl.responseHeaders().end() || it->second.rfind("bytes */", 0) != 0) return -1;
    int64_t total = -1;
    return ParseInt64(std::string_view(it->second).substr(8), total) ? total : -1;
}

}  // namespace

MemoryDownload::~MemoryDownload() { Cancel(); }

void MemoryDownload::Download(const std::string& url, MemoryDownloadDone done, MemoryDownloadFailed failed) {
    done_ = std::move(done);
    failed_ = std::move(failed);
    Begin(url);
}

void MemoryDownload::Retry() { Begin(url_); }

void MemoryDownload::Begin(const std::string& url) {
    // Comes before the new state is set, because cancelling a running request leaves Failed and
    // "cancelled" behind.
    Cancel();
    url_ = url;
    state_ = State::Running;
    error_.clear();
    from_ = int64_t(bytes_.size());
    engine::Download::Request r;
    r.url = url_;
    // Every request names its range, the first one from byte 0.
    r.rangeFirst = from_;
    r.maxBytes = maxBytes_;
    r.timeoutSeconds = 60;
    download_ = engine::Download::Start(std::move(r));
}

void MemoryDownload::Cancel() {
    // Only bytes that Take() merged survive; what the dropped transfer had received is fetched
    // again.
    if (download_ && !download_->isDone()) download_->Abort();
    download_.reset();
    if (state_ == State::Running) {
        state_ = State::Failed;
        error_ = "cancelled";
    }
}

int64_t MemoryDownload::received() const {
    int64_t n = int64_t(bytes_.size());
    if (download_ && !download_->isDone()) n += download_->bytesDownloaded();
    return n;
}

MemoryDownload::State MemoryDownload::Poll() {
    if (state_ != State::Running || !download_ || !download_->isDone()) return state_;
    const State s = Take();
    // The delegates may begin this object again (a retry): copies are called.
    if (s == State::Done && done_) {
        MemoryDownloadDone done = done_;
        done(bytes_);
    } else if (s == State::Failed && failed_) {
        MemoryDownloadFailed failed = failed_;
        failed();
    }
    // Read again instead of returning s, since a delegate that retried has put it back to Running.
    return state_;
}

MemoryDownload::State MemoryDownload::Take() {
    auto dl = std::move(download_);
    const int code = dl->responseCode();
    const auto& body = dl->bytes();
    auto fail = [&](std::string why) {
        error_ = std::move(why);
        state_ = State::Failed;
        return state_;
    };
    if (code == 206) {
        auto it = dl->responseHeaders().find("content-range");
        int64_t start = -1;
        if (it != dl->responseHeaders().end() && it->second.rfind("bytes ", 0) == 0) {
            // "bytes 1000-1499/1500" has its dash at index 10, so the start is the four characters
            // from index 6: 1000.
            size_t dash = it->second.find('-', 6);
            if (dash != std::string::npos) ParseInt64(std::string_view(it->second).substr(6, dash - 6), start);
        }
        if (start != int64_t(bytes_.size())) {
            bytes_.clear();
            return fail("206 answer from byte " + std::to_string(start) + ", not " + std::to_string(from_));
        }
        bytes_.insert(bytes_.end(), body.begin(), body.end());
    } else if (code == 200) {
        bytes_.assign(body.begin(), body.end());
    } else if (code == 416 && TotalOf416(*dl) == int64_t(bytes_.size())) {
        // Nothing after the bytes held: the body is complete (an empty one
        // answers a range from byte 0 so).
        state_ = State::Done;
        return state_;
    } else {
        return fail(dl->error().empty() ? "status " + std::to_string(code) : dl->error());
    }
    // Checked after the merge, so a broken transfer still moves the offset: 1000 bytes held plus
    // 500 received make the next request start at 1500.
    if (!dl->error().empty()) return fail(dl->error());
    if (auto it = dl->responseHeaders().find("content-length"); it != dl->responseHeaders().end()) {
        int64_t expected = -1;
        // Content-Length covers this answer's part alone, hence the comparison with body and not
        // with bytes_.
        if (ParseInt64(it->second, expected) && expected != int64_t(body.size())) return fail("incomplete download");
    }
    state_ = State::Done;
    return state_;
}

}  // namespace boot
