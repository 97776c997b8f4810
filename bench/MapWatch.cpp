// Watches an X server for top-level windows being mapped.
#include "MapWatch.h"

#include "Stopwatch.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstdint>

MapWatch::MapWatch()
{
    // Without DISPLAY no connection is made and no thread started, so watching() is false and
    // mappedNs() returns 0 at once.
    if (!std::getenv("DISPLAY"))
        return;
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // Steps the roots iterator to the screen xcb_connect chose, stopping if the list runs out.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    // Every child of the root window mapped is told to this connection.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, screens.data->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(m_connection);
    // The thread starts only after the event mask is flushed, so its first poll already sees map
    // notifications.
    m_thread = std::thread([this] { run(); });
}

MapWatch::~MapWatch()
{
    // run() polls with a 50 ms timeout, so the join waits at most about that long plus the events
    // still queued.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_connection)
        xcb_disconnect(m_connection);
}

std::int64_t MapWatch::mappedNs(int waitMs) const
{
    const std::int64_t until = MonotonicNs() + std::int64_t(waitMs) * 1000000;
    // With the default 1000 ms, until is now plus 1e9 ns; the loop ends early once a map is
    // recorded.
    while (watching() && m_mappedNs == 0 && MonotonicNs() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_mappedNs;
}

void MapWatch::run()
{
    pollfd server{xcb_get_file_descriptor(m_connection), POLLIN, 0};
    while (!m_stop) {
        ::poll(&server, 1, 50);
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const std::int64_t now = MonotonicNs();
            // The high bit of response_type marks events sent by a client; masking it compares the
            // event type alone.
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                std::int64_t none = 0;
                // Menus and tooltips (override-redirect) are not the window.
                if (!mapped->override_redirect)
                    m_mappedNs.compare_exchange_strong(none, now);
            }
            // Each event from xcb_poll_for_event is malloc'd and the caller frees it.
            std::free(event);
        }
        // A broken connection ends the loop; m_mappedNs keeps what it had.
        if (xcb_connection_has_error(m_connection))
            return;
    }
}
