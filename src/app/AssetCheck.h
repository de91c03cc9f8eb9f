#pragma once
// --validate-assets: every check of the assets under AssetFolder::Root(), the platform's (each
// sprite SVG parses, is an SVG, declares a sane size, draws no more than SvgFile::c_MaxSegments
// path segments and rasterises once at its declared size) and the game's (cards, leagues, pools,
// settings, templates; each sound recipe and audio file makes a sound that is neither silent nor
// clipping, see SoundLibrary, and each sound the game plays is made). Each problem is one error line naming
// the file, written once however many readers meet it; the closing line counts the problems. Reads and writes
// nothing else. Returns the number of problems.
int CheckAssets();
// The same checks and error lines without the closing line, for a run that must not start on
// assets with problems (autoplay). Returns the number of problems.
int CountAssetProblems();
