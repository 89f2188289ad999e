#pragma once

namespace vevezo {

// Adds the picture and rich-text elements to the element kinds a design can hold.
void RegisterPictureAndDocumentKinds();

} // namespace vevezo
