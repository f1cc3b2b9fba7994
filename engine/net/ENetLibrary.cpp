#include "engine/net/ENetLibrary.hpp"

#include <enet/enet.h>

namespace engine {
namespace {
// Main-thread only, like every other networking call.
int g_users = 0;
bool g_initialised = false;
} // namespace

ENetLibrary::ENetLibrary() {
    if (g_users++ == 0) {
        g_initialised = enet_initialize() == 0;
    }
    m_ready = g_initialised;
}

ENetLibrary::~ENetLibrary() {
    if (--g_users == 0 && g_initialised) {
        enet_deinitialize();
        g_initialised = false;
    }
}

} // namespace engine
