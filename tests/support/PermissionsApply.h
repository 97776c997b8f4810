// While one lives, file permissions bind this thread even when it runs as the
// superuser: the capabilities that override them are set aside, and taken back
// when it goes. Lets a test make a file unreadable or a folder unwritable for
// the program as it is for an ordinary user.
#pragma once

class PermissionsApply {
public:
    PermissionsApply();
    ~PermissionsApply();
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

    // False when they are overridden all the same (the capabilities could not be
    // set aside); a test then cannot show what it meant to.
    bool apply() const { return m_apply; }

private:
    bool m_apply = false;
    bool m_restore = false;
    unsigned int m_effective[2] = {0, 0};
};
