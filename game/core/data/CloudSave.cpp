/*
 * Keeps the shared storage in a function-local static, built on first use whichever caller comes
 * first.
 */
#include "game/core/data/CloudSave.hpp"

std::shared_ptr<CloudSave>& CloudSave::Slot() {
    static std::shared_ptr<CloudSave> storage;
    return storage;
}

CloudSave* CloudSave::Current() {
    return Slot().get();
}

void CloudSave::Provide(std::shared_ptr<CloudSave> storage) {
    Slot() = std::move(storage);
}
