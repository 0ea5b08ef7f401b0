#pragma once

#include "config_record.h"

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class FolderLock;

// The file as the program last read or wrote it: what a save compares the file on disk with.
struct FileSnapshot
{
    bool known = false; // false: no file was read or written (a new record)
    std::string path;   // as the record keeps paths
    std::string bytes;
    ConfigRecord record; // what the bytes read as, before any change: the baseline
};

// An option that the window (or a command) and another writer both changed, to different values.
struct OptionConflict
{
    std::string name; // "group/key", "Library_path", or a library's name
    std::string disk;
    std::string mine;
};
enum class ConflictAnswer
{
    KeepMine,
    TakeDisk,
    Cancel
};

// Applies what `mine` changed against `baseline` onto `disk`, so that another writer's changes
// stay; where both changed an option, `mine` wins unless `takeDisk`. The path list and each
// library count as one option. Returns the options both changed to different values.
std::vector<OptionConflict> MergeChanges(const ConfigRecord& baseline, const ConfigRecord& mine,
                                         ConfigRecord& disk, bool takeDisk);

struct SaveOutcome
{
    bool written = false;
    bool cancelled = false; // by the answer to a conflict
    bool merged = false;    // another writer had changed the file: its changes were kept
    bool recreated = false; // the file had been removed: it is written anew
    wxString corrected;     // what the rules corrected in the merged record
    wxString reason;        // why it was not written
};

// Saves `record` as `target`, editing in place the file that `loaded` describes as it is on disk
// now, read again under the folder's lock (`held`, when the caller already holds it). When that
// file changed since `loaded`, the record's changes are merged onto it, and `ask` decides where
// both changed an option (it is called without the lock held). Once written, `record` holds what
// was written and `loaded` describes it.
SaveOutcome
SaveConfigFile(const wxString& target, ConfigRecord& record, FileSnapshot& loaded,
               const std::function<ConflictAnswer(const std::vector<OptionConflict>&)>& ask,
               FolderLock* held = nullptr);
