#pragma once
// The cloud storage the game context hands saved games to, behind the platform's player sign-in.
// The services layer provides it; while none is provided the player counts as not signed in, so
// the context's cloud operations do nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CloudSave {
public:
    using Bytes = std::vector<std::uint8_t>;

    virtual ~CloudSave() = default;

    // Whether the platform's player is signed in.
    virtual bool Authenticated() const = 0;
    // Reads a saved game; the callback gets the outcome and the bytes.
    virtual void Load(const std::string& filename, std::function<void(bool, Bytes)> callback) = 0;
    // Stores a saved game with its preview picture, a description and the total play time in
    // seconds; the callback gets the outcome.
    virtual void Save(const std::string& filename, Bytes data, Bytes pngData, const std::string& description,
                      double totalPlaytimeSeconds, std::function<void(bool)> callback) = 0;

    // The storage in use, or nullptr when none is provided.
    static CloudSave* Current();
    static void Provide(std::shared_ptr<CloudSave> storage);

private:
    static std::shared_ptr<CloudSave>& Slot();
};
