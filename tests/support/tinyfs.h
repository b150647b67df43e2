// Test support: a file system of 64 KiB of its own (tmpfs) that a test can
// fill up to make writes fail with "no space left on device". Mounting needs
// root (or the right to mount); where it is refused, mounted() is false and
// the test skips.
#pragma once
#include <sys/mount.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <string>

class TTinyFileSystem {
public:
    TTinyFileSystem()
    {
        char name[] = "/tmp/talvex-tinyfs-XXXXXX";
        if (!::mkdtemp(name)) return;
        path = name;
        isMounted = ::mount("tmpfs", name, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0777") == 0;
    }
    ~TTinyFileSystem()
    {
        if (isMounted) ::umount2(path.c_str(), MNT_DETACH);
        if (!path.empty()) ::rmdir(path.c_str());
    }
    TTinyFileSystem(const TTinyFileSystem&) = delete;
    TTinyFileSystem& operator=(const TTinyFileSystem&) = delete;

    bool mounted() const { return isMounted; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }

    // Takes every free byte with a file of its own; true when the file
    // system is full afterwards.
    bool fill() const
    {
        const int fd = ::open((path + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return false;
        static const char block[4096] = {};
        std::size_t chunk = sizeof block;
        while (chunk > 0) {
            if (::write(fd, block, chunk) < 0) {
                if (errno != ENOSPC) break;
                chunk /= 2;
            }
        }
        ::close(fd);
        return chunk == 0;
    }

    std::string path;

private:
    bool isMounted = false;
};
