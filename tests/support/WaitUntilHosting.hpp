#pragma once
// Two-process play tests start a host, then a client. A fixed pause between the two is not enough on
// a loaded machine, where starting the host can take seconds: the client's scripted input would then
// run ahead of the host's. This waits for the host itself.

#include <filesystem>

// Waits until the run writing the event log `events` has started its server, then half a second
// more, so a client started next joins a host that is already playing its first frames. False when
// the server did not start within `seconds`.
bool WaitUntilHosting(const std::filesystem::path& events, double seconds = 60.0);
