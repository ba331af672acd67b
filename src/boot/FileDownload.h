// One file of the resource list over HTTP into the download root, resumable
// across runs.
//
// The bytes of an answer cut short go to TARGET.part; beside it
// TARGET.part.resume holds the size and hash the list expects. A later
// FileDownload of the same entry resumes from the part file's length with a
// ranged request only when the resume file names the same size and hash
// (else it starts from empty). A 206 answer must start at that length and
// is appended; a 200 answer replaces what was there; a 416 counts as done
// when the part file already has the full length. A complete body is
// checked against the list's size and hash; a mismatch removes both files
// and is a failure.
//
// Run() does the transfer and the check on the calling thread (a worker of
// the update: it waits for the transfer) and keeps the checked bytes. It is
// Prepare, Send, Receive and Finish in a row; a worker that sends the next
// file's request as soon as an answer is in calls them one by one (its
// request set up while the one before travels, sent between that one's
// Receive and Finish). Dropping a FileDownload before Finish ends its
// transfer and changes nothing on the disk. Commit() then writes the
// checked bytes to TARGET.part and renames it over TARGET, so TARGET is
// never half written. Nothing here is flushed to the disk: the
// update flushes the files it put in place and the folders they went into
// (and the parents of the folders made for them) in batches, before it
// records them (a file lost with the power is not recorded and comes
// again), and a part file that lost bytes in a crash fails its check and
// starts over.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ResourceList.h"
#include "engine/io/Download.h"

namespace boot {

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
    // file was complete, or the folder cannot be made).
    State Prepare(const std::string& url, const std::atomic<bool>* cancel = nullptr);
    // Sends the prepared request (nothing when none is needed or it went).
    void Send();
    // Waits for the answer (sending first) and keeps it for Finish.
    void Receive();
    // Takes the answer in: appended or replacing, checked; the state.
    State Finish();
    // After Run() was Done: writes the part file and renames it over the
    // target (a folder in its place is set aside first, named in *aside),
    // then removes the resume file. False with error() set when it failed.
    bool Commit(std::string* aside = nullptr);

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    const ResourceListEntry& entry() const { return entry_; }
    const std::string& target() const { return target_; }
    // The offset the last request asked from (0: the whole file).
    int64_t requestedFrom() const { return offset_; }
    bool cancelled() const { return cancelled_; }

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
    // Keeps what came for the next attempt (a resume).
    State KeepPart(std::string why);
    State Check();
    bool WritePart(const uint8_t* data, size_t size, bool append);

    std::string target_;
    ResourceListEntry entry_;
    State state_ = State::Idle;
    std::string error_;
    int64_t offset_ = 0;
    bool cancelled_ = false;
    bool mayResume_ = true;
    bool resumeFile_ = false;     // a resume file was seen or written
    std::vector<uint8_t> bytes_;  // the body so far (the part file's and the answer's)
    const std::atomic<bool>* cancel_ = nullptr;
    std::unique_ptr<engine::Download::PendingFetch> fetch_;
    std::optional<engine::Download::Result> answer_;
};

}  // namespace boot
