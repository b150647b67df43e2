// Test support: runs a part of a test as a user that is not root, so that
// file permissions apply as they do to the program's users. Tests run as
// root switch to the user nobody (65534) and back; tests run as another user
// are that user already.
#pragma once
#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

#include <vector>

class TAsOtherUser {
public:
    static constexpr uid_t nobody = 65534;

    TAsOtherUser()
    {
        if (::geteuid() != 0) {
            ok = true; // permissions apply already
            return;
        }
        const int n = ::getgroups(0, nullptr);
        groups.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        if (n > 0 && ::getgroups(n, groups.data()) < 0) return;
        // The saved ids stay root's, so that the destructor may switch back.
        if (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, 0) != 0) return;
        if (::setresuid(nobody, nobody, 0) != 0) {
            restoreGroups();
            return;
        }
        switched = ok = true;
    }
    ~TAsOtherUser()
    {
        if (!switched) return;
        if (::setresuid(0, 0, 0) == 0) restoreGroups();
    }
    TAsOtherUser(const TAsOtherUser&) = delete;
    TAsOtherUser& operator=(const TAsOtherUser&) = delete;

    // False when the switch was not possible; the test should then skip.
    bool active() const { return ok; }

private:
    void restoreGroups()
    {
        if (::setresgid(0, 0, 0) == 0) ::setgroups(groups.size(), groups.data());
    }
    std::vector<gid_t> groups;
    bool switched = false;
    bool ok = false;
};
