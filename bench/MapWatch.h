// Watches an X server for top-level windows being mapped (shown), so that a
// start-up can be timed to the moment its first window appears on the screen
// as the server sees it. Only on an X server: elsewhere it watches nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

class MapWatch {
public:
    // Connects to the server DISPLAY names; watching() says whether it did.
    MapWatch();
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool watching() const { return m_thread.joinable(); }
    // Forgets the last map: the next one is taken.
    void arm() { m_mappedNs = 0; }
    // CLOCK_MONOTONIC of the first top-level window mapped since arm(); 0 for
    // none. Waits up to `waitMs` for one still on its way from the server.
    std::int64_t mappedNs(int waitMs = 1000) const;

private:
    void run();

    struct xcb_connection_t* m_connection = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<std::int64_t> m_mappedNs{0};
};
