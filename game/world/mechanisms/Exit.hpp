#pragma once
// The way out of a level: a player reaching it ends the level for everybody. Only the server decides;
// it raises "ServerOnLevelEnded" on the bus, which the scene's manager answers.
//
// Its trigger sits on a weightless simulated body of its own, so a player whose body only follows
// the network on this peer (a kinematic copy) still touches it: the physics reports contacts only
// where at least one body is simulated.

#include "engine/net/NetworkBehaviour.hpp"

#include <string_view>

class Exit : public engine::NetworkBehaviour {
public:
    static constexpr std::string_view TEMPLATE_NAME = "Exit";
    // The tag the HUD finds the exit by, to point at it.
    static constexpr std::string_view TAG = "Finish";
    // Registers the networked template "Exit": the door, its trigger and body.
    static void RegisterTemplate();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
