#pragma once

namespace vevezo {

// Readies the library once per process, before any report is read: every element kind a design
// can hold is registered. Later calls do nothing. Every entry of the public surface calls it.
void StartLibrary();

} // namespace vevezo
