#pragma once
// The preview templates, one per card file ("Preview_Cannon", "Preview_Meteor", ...): a
// translucent copy of the card's icon in a dashed ring, carried under the finger while the card
// is dragged.
#include <string>

// Declares the template kind "GridObjectPreview".
void RegisterPreviewTemplates();
// "Preview_<_Key>", for the card file of that key (registered as the card files are read).
void RegisterCardPreview(const std::string& _Key);
