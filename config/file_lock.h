#pragma once

#include <wx/string.h>

#include <string>

// Excludes this program's other writers of a file for the read-merge-write of a save: an advisory
// lock on the folder that holds the file itself (links followed), so no lock file is made or
// left, and the system drops the lock when the process ends, however it ends.
class FolderLock
{
  public:
    explicit FolderLock(const wxString& file);
    ~FolderLock() { Unlock(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Waits for the lock; does nothing when held. A folder that cannot be opened is not locked:
    // the save goes on as it would without the lock.
    void Lock();
    void Unlock();

  private:
    std::string m_folder;
    int m_fd = -1;
};
