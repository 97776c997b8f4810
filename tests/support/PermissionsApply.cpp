// File permissions that bind the superuser too, for a while.
#include "support/PermissionsApply.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool readCaps(__user_cap_data_struct (&data)[2])
{
    // A version 3 header with pid 0 addresses the calling thread, and its capabilities span two
    // 32-bit words.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool writeCaps(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Both capability numbers are below 32, so the bits lie in the first word alone.
constexpr unsigned int kOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

} // namespace

PermissionsApply::PermissionsApply()
{
    __user_cap_data_struct data[2] = {};
    if (!readCaps(data))
        return;
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    // With neither override effective, permissions already bind, and nothing needs setting aside
    // or restoring.
    if (!(data[0].effective & kOverrides)) {
        m_apply = true;
        return;
    }
    data[0].effective &= ~kOverrides;
    // Restoring happens only if the capset succeeded.
    m_apply = m_restore = writeCaps(data);
}

PermissionsApply::~PermissionsApply()
{
    if (!m_restore)
        return;
    __user_cap_data_struct data[2] = {};
    if (!readCaps(data))
        return;
    // Only the effective sets saved at construction are put back; the other sets stay as read now.
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    writeCaps(data);
}
