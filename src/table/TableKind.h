#pragma once

namespace vevezo {

// Adds the table to the element kinds a design can hold.
void RegisterTableKind();

} // namespace vevezo
