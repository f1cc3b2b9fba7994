#pragma once
// What a window that stops the game does: the game time stands still and the level's sounds pause
// while it is open, and both go on when the player leaves it.

class GamePause {
public:
    static void Stop();
    static void Resume();
};
