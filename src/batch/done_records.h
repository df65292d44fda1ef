#pragma once
// What runs made of their sources, kept beside the outputs, so that a later
// run (a requeued task, another shard, another host sharing the folder, the
// window after quillon-cli) knows which file is whose. Each output folder
// holds one hidden file, ".quillon-done", with a line for every output made
// whole there: whose it is (its source's fingerprint and what sets the
// output apart: " [eng]", " - 03 - Title"), its name, its size and time
// when it was made, its length and the options it was made with. Lines are
// only ever appended, each whole, under a lock that network file systems
// honour, so runs on several hosts share the file; the last line of a key,
// or of a name, is the one that counts.
//
// A source is known by what it is, not where it lies: its file name, its
// size and three samples of its bytes. A camera's IMG_0001.MOV in another
// folder, or a list filtered anew, is never taken for this one, while the
// same file reached from another host is.

#include <map>
#include <optional>
#include <string>

namespace quillon {

// What tells a source from every other; "" when it cannot be read.
std::string SourceFingerprint(const std::string &path);

struct DoneRecord {
    std::string Output;  // its file name, in the folder of the record
    long long Size = -1; // when it was made whole
    long long Seconds = 0, Nanoseconds = 0; // its modification time then
    double Length = 0;   // seconds of sound
    std::string Options; // how it was made
};

class DoneRecords {
public:
    static constexpr const char *FileName = ".quillon-done";

    // What identifies a source's output: its fingerprint and what sets it
    // apart ("" for the whole first track).
    static std::string KeyOf(const std::string &fingerprint, const std::string &suffix);

    // The last record of key in folder.
    std::optional<DoneRecord> Find(const std::string &folder, const std::string &key);
    // The key the last record naming name (in any letter case) in folder is
    // of; "" when none does.
    std::string OwnerOf(const std::string &folder, const std::string &name);
    // Whether the output a record names is still as it was made (size and
    // time); one that changed may have been cut, or only tagged anew.
    static bool Unchanged(const std::string &folder, const DoneRecord &record);
    // Records the file at outputPath, as it is now, as key's output.
    bool Record(const std::string &outputPath, const std::string &key, double length, const std::string &options);

private:
    struct Folder {
        long long Read = 0; // how much of its file was read
        std::map<std::string, DoneRecord> ByKey;
        std::map<std::string, std::string> OwnerByName; // folded name -> key
    };
    // A folder's records, with what was appended since last asked.
    Folder &Refreshed(const std::string &folder);
    std::map<std::string, Folder> Folders;
};

} // namespace quillon
