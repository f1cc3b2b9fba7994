#pragma once
// ENetLibrary: keeps ENet initialised while any transport or discovery socket of this process uses
// it. Hold one as a member; the library is set up by the first and torn down by the last.

namespace engine {

class ENetLibrary {
public:
    ENetLibrary();
    ~ENetLibrary();
    ENetLibrary(const ENetLibrary&) = delete;
    ENetLibrary& operator=(const ENetLibrary&) = delete;

    // False when ENet could not be initialised; every socket operation then fails.
    bool isReady() const { return m_ready; }

private:
    bool m_ready = false;
};

} // namespace engine
