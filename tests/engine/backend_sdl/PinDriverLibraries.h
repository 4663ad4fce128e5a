#pragma once
// Mesa unloads its driver when the last context goes, before the leak check at exit runs; the
// few allocations it keeps for the process then show with no library to name, so no
// suppression can match them. Pinning the loaded GL driver libraries keeps their names on the
// stack traces, and tests/engine/backend_sdl/lsan.supp can then name them.
namespace engine::test {
void PinDriverLibraries();
}
