#pragma once

namespace vevezo {

// Readies the library once per process: the process's services (the user's formatting
// settings, the desktop's mail program, the file dialog for saving) come in force until the
// process ends. Later calls do nothing. Every entry of the public surface calls it; a test
// calls it before it puts doubles of its own in force.
void StartLibrary();

} // namespace vevezo
