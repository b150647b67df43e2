#include "tv/stream/safefile.h"

#include "tv/stream/bufstream.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

TSafeWriteResult failure(TSafeWriteStep step, int status, int info, const std::string& fileName)
{
    TSafeWriteResult r;
    r.step = step;
    r.status = status;
    r.errorInfo = info;
    r.fileName = fileName;
    return r;
}

// The file a name stands for: the end of a chain of symbolic links (a
// relative link counts from the link's own directory).
std::string resolvedTarget(const std::string& name)
{
    fs::path p(name);
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(p, ec); ++hops) {
        fs::path to = fs::read_symlink(p, ec);
        if (ec) break;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p.string();
}

std::string directoryOf(const std::string& path)
{
    const fs::path dir = fs::path(path).parent_path();
    return dir.empty() ? std::string(".") : dir.string();
}

// A name beside Path for a file that exists only during the write: hidden,
// unique to this process and attempt, and short enough for the file system.
std::string temporaryNameBeside(const std::string& path, unsigned attempt)
{
    static unsigned counter = 0;
    const fs::path p(path);
    std::string base = p.filename().string();
    const std::size_t room = 255 - 32; // the longest name most file systems take, less the suffix
    if (base.size() > room) base.resize(room);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%ld-%u-%u.tmp", static_cast<long>(::getpid()), ++counter, attempt);
    return (p.parent_path() / ("." + base + suffix)).string();
}

// Creates a new temporary file beside Path; -1 (errno set) when none can be made.
int createTemporary(const std::string& path, mode_t mode, std::string& temp)
{
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        temp = temporaryNameBeside(path, attempt);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void syncDirectory(const std::string& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Whether a hard link failed only because this file system or this user may
// not make one, so that a copy can stand in for it.
bool linkNotPossible(int err)
{
    return err == EPERM || err == EXDEV || err == EMLINK || err == ENOTSUP || err == EOPNOTSUPP || err == ENOSYS;
}

TSafeWriteResult copyAsBackup(const std::string& target, const std::string& backupName)
{
    std::vector<char> bytes;
    {
        TBufStream in(target, stOpenRead, 4096);
        if (in.status == stOk) {
            bytes.resize(static_cast<std::size_t>(in.getSize()));
            in.read(bytes.data(), bytes.size());
        }
        if (in.status != stOk) return failure(TSafeWriteStep::backup, in.status, in.errorInfo, backupName);
    }
    TSafeWriteResult r = writeFileSafely(backupName, "", [&](TStream& s) { s.write(bytes.data(), bytes.size()); });
    if (!r.ok()) r.step = TSafeWriteStep::backup;
    return r;
}

// Makes BackupName hold what Target holds now. The old backup is replaced
// only by a complete new one.
TSafeWriteResult keepBackup(const std::string& target, const std::string& backupName)
{
    std::string temp;
    int err = EEXIST;
    for (unsigned attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        temp = temporaryNameBeside(backupName, attempt);
        err = ::link(target.c_str(), temp.c_str()) == 0 ? 0 : errno;
    }
    if (err != 0) {
        if (linkNotPossible(err)) return copyAsBackup(target, backupName);
        return failure(TSafeWriteStep::backup, stWriteError, err, backupName);
    }
    if (::rename(temp.c_str(), backupName.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        return failure(TSafeWriteStep::backup, stWriteError, err, backupName);
    }
    return {};
}

} // namespace

TSafeWriteResult writeFileSafely(const std::string& name, const std::string& backupName,
                                 const std::function<void(TStream&)>& contents)
{
    const std::string target = resolvedTarget(name);
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return failure(TSafeWriteStep::create, stInitError, S_ISDIR(st.st_mode) ? EISDIR : EINVAL, name);
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return failure(TSafeWriteStep::create, stInitError, errno, name);

    std::string temp;
    const int fd = createTemporary(target, exists ? 0600 : 0666, temp);
    if (fd < 0) return failure(TSafeWriteStep::create, stInitError, errno, name);
    if (exists) {
        // Owner first: changing it clears set-id bits that the mode then restores.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
            // Not allowed for other users' files: the new file stays ours.
        }
        ::fchmod(fd, st.st_mode & 07777);
    }
    ::close(fd);

    TSafeWriteResult result;
    {
        TBufStream s(temp, stOpenWrite, 4096);
        if (s.status == stOk) contents(s);
        s.flush();
        if (s.status == stOk && ::fsync(s.handle()) != 0) s.error(stWriteError, errno);
        if (s.status != stOk)
            result = failure(s.status == stInitError ? TSafeWriteStep::create : TSafeWriteStep::write, s.status,
                             s.errorInfo, name);
    }
    if (result.ok() && exists && !backupName.empty()) result = keepBackup(target, backupName);
    if (result.ok() && ::rename(temp.c_str(), target.c_str()) != 0)
        result = failure(TSafeWriteStep::replace, stWriteError, errno, name);
    if (!result.ok()) {
        ::unlink(temp.c_str());
        return result;
    }
    syncDirectory(directoryOf(target));
    return result;
}
