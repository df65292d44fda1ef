#pragma once
// Output files that only ever appear whole. The converter writes into a
// temporary file beside the final name, and the file is renamed into place
// when the run has succeeded, so a final name never holds a cut-off file,
// whatever happens to the programs or the machine meanwhile.
//
// A temporary name looks like ".talk.quillon-Ab3xYz.MP3": hidden, the final
// name's base, our mark with six random characters, and the final name's
// extension (the converter chooses the container by it). Its writer holds an
// exclusive lock on it for as long as it runs, so a file of that form that no
// one holds is what a run that died left behind, and may go.
//
// Plain POSIX: the converter launcher uses this too.

#include <string>
#include <sys/types.h>
#include <ctime>
#include <utility>

namespace quillon {

struct PartialFile {
    std::string Path;
    int Fd = -1; // open for writing, locked; -1 when it could not be made (errno set)
};

// Creates a new, locked temporary file beside finalPath.
PartialFile CreatePartialFile(const std::string &finalPath);

// Whether a file name (no directory) has the form of a temporary output.
bool IsPartialFileName(const std::string &name);

// Removes the temporary outputs and claims in dir that no live run holds.
// Returns how many went.
int SweepStalePartialFiles(const std::string &dir);

// Which file a name led to: enough to tell a file from the one that was
// there before (a file system without stable inode numbers changes its times).
struct FileIdentity {
    dev_t Device = 0;
    ino_t Inode = 0; // 0: nothing was there
    off_t Size = 0;
    timespec Modified{}, Changed{};
    bool operator==(const FileIdentity &) const;
};
FileIdentity IdentityOf(const std::string &path); // Inode 0 when nothing is there

// The name of an output, claimed for one run. The claim is a hidden file
// beside the name (".talk.MP3.quillon-claim"), made exclusively and locked
// for as long as the run lives; nothing is put under the name itself until
// the output is whole, so nothing a dead run leaves can be taken for an
// output. On a file system that folds case, the claims of two spellings of
// one name are one file, as the names are. A claim no live run holds is
// stale: the next claim or sweep in that folder removes it.
class Reservation {
public:
    Reservation() = default;
    Reservation(Reservation &&other) noexcept { *this = std::move(other); }
    Reservation &operator=(Reservation &&other) noexcept;
    ~Reservation() { Release(); }

    // Claims path. A file already at path refuses the claim unless replace
    // is set and it is a regular file (its replacement happens only when
    // the new output is whole). False with errno set: EEXIST when another
    // run claims the name or a file holds it.
    bool Make(const std::string &path, bool replace = false);
    const std::string &Path() const { return Path_; }
    // The file at the name when it was claimed (Inode 0: none).
    const FileIdentity &Before() const { return Before_; }
    // Gives up the claim: the name is free again for other runs (a finished
    // output under it stays, of course).
    void Release();

private:
    std::string Path_, Claim;
    FileIdentity Before_;
    int Fd = -1;
};

// The claim file's name for a final name (no directory), the same for every
// spelling of it in letter case; and whether a name has the form of one.
std::string ClaimFileName(const std::string &finalName);
bool IsClaimFileName(const std::string &name);
// How many bytes the temporary and claim names add to a final name: a final
// name may be at most this much shorter than the folder's longest.
constexpr size_t HiddenNameOverhead = 15;

// Puts a finished temporary file under its final name. With replace, over a
// regular file that is there (the old output stays whole until the new one
// takes its place); without, only where nothing is, on file systems without
// an exclusive rename too. Returns 0 or an errno value (EEXIST for a file
// that may not be replaced).
int InstallPartialFile(const std::string &partialPath, const std::string &finalPath, bool replace = false);

// text with every mention of a temporary file of finalPath ("file:" and all)
// replaced by finalPath itself: what the user knows the file by.
std::string NamePartialFilesAs(const std::string &text, const std::string &finalPath);

// How dir lists name: the name itself, or the spelling in another letter
// case that a file system folding case finds under it; name when dir lists
// neither.
std::string ListedName(const std::string &dir, const std::string &name);

// The directory part of a path, "." when it has none.
std::string DirectoryOf(const std::string &path);
// The part after the last separator.
std::string FileNameOf(const std::string &path);

} // namespace quillon
