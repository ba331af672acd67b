// One file of the resource list over HTTP into the download root, resumable
// across runs.
//
// The bytes go to TARGET.part; beside it TARGET.part.resume holds the size
// and hash the list expects. A later FileDownload of the same entry resumes
// from the part file's length with a ranged request only when the resume
// file names the same size and hash (else it starts from empty). A 206
// answer must start at that length and is appended; a 200 answer rewrites
// the file from its start; a 416 counts as done when the part file already
// has the full length. The bytes of an answer cut short are kept (flushed)
// for the next attempt. When the part file has the expected length its hash
// is checked: a match renames it to TARGET (after flushing it to the disk)
// and removes the resume file; a mismatch removes both and is a failure.
// TARGET itself is thus never half written.
//
// The transfer is the engine's Download; its completion arrives on the main
// thread through the engine's queue (Downloads::Pump), where Poll() sees it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ResourceList.h"

namespace engine {
class Download;
}

namespace boot {

class FileDownload {
public:
    enum class State { Idle, Running, Done, Failed };

    // `targetPath`: the file's full path in the download root.
    FileDownload(std::string targetPath, ResourceListEntry entry);
    ~FileDownload();
    FileDownload(const FileDownload&) = delete;
    FileDownload& operator=(const FileDownload&) = delete;

    // Opens or resumes the part file and sends the request.
    void Start(const std::string& url);
    // Main thread, after Downloads::Pump: takes a completed answer in.
    State Poll();
    // Ends the running request; what arrived before stays for a resume.
    void Cancel();

    State state() const { return state_; }
    const std::string& error() const { return error_; }
    const ResourceListEntry& entry() const { return entry_; }
    // Bytes of the file present so far (part file plus the running answer).
    int64_t received() const;
    // The offset the last request asked from (0: the whole file).
    int64_t requestedFrom() const { return offset_; }

    static std::string PartPath(const std::string& target);
    static std::string ResumePath(const std::string& target);

private:
    void Fail(std::string why);
    bool Finalize();
    bool AppendToPart(const uint8_t* data, size_t size, bool truncate);

    std::string target_;
    ResourceListEntry entry_;
    std::shared_ptr<engine::Download> download_;
    State state_ = State::Idle;
    std::string error_;
    int64_t offset_ = 0;
};

}  // namespace boot
