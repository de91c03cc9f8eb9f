#pragma once
// The "gallery" scene: every world component of the engine on one screen (sprites, shapes,
// masks, a text mesh, particles, animators cycling their states) in the upper half, and the UI
// widgets in the lower half, to look at after changing the renderer or the art.
void RegisterGalleryScene();

// Builds the UI widgets of the gallery on a canvas of their own (a canvas is the root of its
// hierarchy). The world part leaves the lower 45% of the screen free for them.
void BuildUiGallery();
