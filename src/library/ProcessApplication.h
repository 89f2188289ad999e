#pragma once

namespace vevezo {

// Makes sure the process has a Qt application for drawing and fonts: a host that calls the plain
// C entries may have none. The one started here lives as long as the process.
void EnsureApplication();

} // namespace vevezo
