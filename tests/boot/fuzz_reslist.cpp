// libFuzzer target: arbitrary bytes as a resource list, read as the update
// reads the remote list (group order line, then one line per file) and as
// a local list. Every entry read has a safe path and a size of at least 0;
// no byte count is negative; a local list written out reads back to the
// same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "boot/ResourceList.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const boot::RemoteList remote = boot::ParseRemoteList(text, 3);
    Check(remote.entries.size() == remote.lines.size());
    for (const boot::ResourceListEntry& e : remote.entries) {
        Check(boot::IsSafeRelativePath(e.Path) && e.Size >= 0 && e.Version == 3);
    }
    Check(remote.bytesListed >= 0);

    int refused = 0;
    const boot::EntryMap local = boot::ParseLocalList(text, &refused);
    Check(refused >= 0);
    for (const auto& [path, e] : local) Check(path == e.Path && boot::IsSafeRelativePath(path) && e.Size >= 0);
    const std::string written = boot::FormatLocalList(local);
    int again = 0;
    const boot::EntryMap back = boot::ParseLocalList(written, &again);
    Check(again == 0 && boot::FormatLocalList(back) == written);

    const boot::DownloadQueue queue = boot::BuildDownloadQueue(remote, local);
    // A group the order line names twice is queued twice, so the queue can
    // be longer than the list.
    Check(queue.entries.size() == queue.lines.size());
    Check(queue.bytesToGet == queue.bytesListed && queue.bytesPresent == 0 && queue.bytesDone >= 0 &&
          queue.bytesDone <= queue.bytesListed);
    return 0;
}
