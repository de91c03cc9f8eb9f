#pragma once
// The preview templates this game builds from code, one per card ("Preview_Cannon",
// "Preview_Meteor", ...): a translucent copy of the card's icon in a dashed ring, carried under
// the finger while the card is dragged. Declares the template kind "GridObjectPreview".
void RegisterPreviewTemplates();
