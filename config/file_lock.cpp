#include "file_lock.h"

#include "atomic_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const wxString& file)
{
    const wxScopedCharBuffer native = file.fn_str();
    const std::string path(native.data(), native.length());
    // Two names of one file, through a link, share its folder's lock.
    char resolved[PATH_MAX];
    m_folder = FolderOf(realpath(path.c_str(), resolved) ? std::string(resolved) : path);
}

void FolderLock::Lock()
{
    if (m_fd >= 0)
        return;
    m_fd = open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0)
        return;
    while (flock(m_fd, LOCK_EX) != 0)
        if (errno != EINTR)
        {
            Unlock();
            return;
        }
}

void FolderLock::Unlock()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}
