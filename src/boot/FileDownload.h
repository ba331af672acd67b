// One file of the resource list over HTTP into the download root, resumable
// across runs, and UrlRequester, which requests an address and ignores the
// answer.
//
// The body goes to TARGET.part as it arrives, each piece handed to the
// system at once in one write (DownloadTarget): a process
// killed or a transfer cut short keeps what came. Only the piece that
// completes the listed size waits for Finish, which a worker calls once the
// next file's request is out: the files of one answer are made while the
// next request travels. Before the first byte goes there, TARGET.part.resume
// is written with the size and hash the list expects; not for a body that
// came whole in one piece and matches the list, which nothing could resume
// (the disk then sees one new file per download, not two, and no file
// removed): that one is written by Commit, on the thread that puts it in
// place, so the thread of the transfers makes no file for it. A
// later FileDownload of the same entry resumes from the part file's length
// with a ranged request only when the resume file names the same size and
// hash (else it starts from empty). A 206 answer must
// start at that length and is appended; a 200 answer empties the part file
// and is written from its start; a 416 counts as done when the part file
// already has the full length. A complete body is checked against the
// list's size and hash; a mismatch removes both files and is a failure.
//
// Run() does the transfer and the check on the calling thread (a worker of
// the update: it waits for the transfer). It is Prepare, Send, Receive and
// Finish in a row; a worker that sends the next file's request as soon as
// an answer is in calls them one by one (its request set up while the one
// before travels, sent between that one's Receive and Finish; its body may
// then come in during that one's Receive). Dropping a FileDownload before
// Finish ends its transfer; what it wrote stays for a resume. Commit() then
// closes the checked part file and renames it over TARGET, so TARGET is
// never half written. Nothing here is flushed to the disk: the update
// flushes the files it put in place and the folders they went into (and
// the parents of the folders made for them) in batches, before it records
// them (a file lost with the power is not recorded and comes again), and a
// part file that lost bytes in a crash fails its check and starts over.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ResourceList.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/io/Download.h"

namespace boot {

// The open part file of one download: each piece is handed to the system
// in one write as it comes (no buffer of its own), so what came is kept
// when the transfer stops.
class DownloadTarget {
public:
    explicit DownloadTarget(std::string path) : path_(std::move(path)) {}
    ~DownloadTarget();
    DownloadTarget(const DownloadTarget&) = delete;
    DownloadTarget& operator=(const DownloadTarget&) = delete;

    // Opens the file (made when missing) and keeps its first `keep` bytes
    // (0: emptied); writing goes on after them.
    bool Open(int64_t keep);
    bool Write(const uint8_t* data, size_t size);
    // Closes; false when a write or the close failed.
    bool Close();
    bool open() const { return fd_ >= 0; }
    // Bytes in the file now.
    int64_t length() const { return length_; }
    const std::string& error() const { return error_; }
    // The last Open failed because a folder of the path is missing.
    bool missingFolder() const { return openErrno_ == ENOENT; }

private:
    std::string path_;
    int fd_ = -1;
    int openErrno_ = 0;
    int64_t length_ = 0;
    bool failed_ = false;
    std::string error_;
};

class FileDownload {
public:
    enum class State { Idle, Done, Failed };

    // `targetPath`: the file's full path in the download root.
    FileDownload(std::string targetPath, ResourceListEntry entry);

    // Opens or resumes the part file, fetches the rest and checks it. A set
    // *cancel ends the transfer (a failure whose bytes stay for a resume).
    State Run(const std::string& url, const std::atomic<bool>* cancel = nullptr);
    // Reads what an earlier attempt left and sets the request up. Idle: a
    // request is ready to send; Done or Failed: none is needed (the part
    // file was complete; Failed when its bytes are not the listed ones).
    State Prepare(const std::string& url, const std::atomic<bool>* cancel = nullptr);
    // Sends the prepared request (nothing when none is needed or it went).
    void Send();
    // Waits for the answer (sending first) and keeps it for Finish.
    void Receive();
    // Takes the answer in: appended or replacing, checked; the state. A
    // Done file's part file stays open for Commit.
    State Finish();
    // After Run() was Done: writes a body that came whole in one piece to
    // the part file, closes it and renames it over the target (a folder in its
    // place is set aside first, named in *aside), then removes the resume
    // file. False with error() set when it failed.
    bool Commit(std::string* aside = nullptr);

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    const ResourceListEntry& entry() const { return entry_; }
    const std::string& target() const { return target_; }
    // The offset the last request asked from (0: the whole file).
    int64_t requestedFrom() const { return offset_; }
    bool cancelled() const { return cancelled_; }
    // Bytes of this attempt's answer went to the part file.
    bool wroteAny() const { return wrote_; }

    static std::string PartPath(const std::string& target);
    static std::string ResumePath(const std::string& target);
    // Whether Prepare looks beside the target for what an earlier attempt
    // left (on unless turned off). A caller that listed the folder and saw
    // no resume file for it turns it off: the look-up of a name that is not
    // there waits for the folder's lock, which the files being put in place
    // beside it hold in turns.
    void SetMayResume(bool may) { mayResume_ = may; }
    // The targets in `folder` (a path without the last "/") that have a
    // resume file beside them, added to *targets as full paths; nothing when
    // the folder cannot be read (it is made when the first file goes in).
    static void FindResumable(const std::string& folder, std::set<std::string>* targets);

private:
    State Fail(std::string why);
    // `matched`: the body's size and hash were found to be the listed ones.
    State Check(bool matched = false);
    // The body's pieces, on the thread of the transfer.
    bool OnPiece(const engine::Download::BodyPiece& piece);
    // The part file opened for an answer, keeping `keep` bytes; the resume
    // file is written first when it names other bytes, unless the body is
    // `whole` (all of it here and checked).
    bool OpenPart(int64_t keep, bool whole = false);
    // Opens the part file when the answer's first piece left that to do and
    // writes the pieces not written yet (the last ones of bytes_).
    bool WritePending();

    std::string target_;
    ResourceListEntry entry_;
    State state_ = State::Idle;
    std::string error_;
    int64_t offset_ = 0;
    bool cancelled_ = false;
    bool mayResume_ = true;
    bool resumeFile_ = false;     // a resume file was seen or written
    bool resumeCurrent_ = false;  // it names this entry's size and hash
    std::vector<uint8_t> bytes_;  // the body so far (the part file's and the answer's)
    std::unique_ptr<DownloadTarget> part_;
    int answerCode_ = 0;       // the status of the answer whose body came
    int64_t answerStart_ = 0;  // where a 206 answer said it starts
    bool rangeRefused_ = false;
    bool wrote_ = false;
    bool openPending_ = false;    // the answer's part file is still to open, keeping partKeep_ bytes
    bool writeAtCommit_ = false;  // the whole checked body goes to the part file in Commit
    int64_t partKeep_ = 0;
    size_t unwritten_ = 0;  // bytes at the end of bytes_ not in the part file yet
    std::string writeError_;
    const std::atomic<bool>* cancel_ = nullptr;
    std::unique_ptr<engine::Download::PendingFetch> fetch_;
    std::optional<engine::Download::Result> answer_;
};

// An engine component whose coroutine requests one address (high thread
// priority) and ends once it is answered; the answer is not read.
class UrlRequester : public engine::MonoBehaviour {
public:
    engine::IEnumerator Request(std::string address);
    // The request of the last run (null before any).
    const std::shared_ptr<engine::Download>& request() const { return request_; }

private:
    std::shared_ptr<engine::Download> request_;
};

}  // namespace boot
