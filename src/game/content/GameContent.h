#pragma once
// The game's content, for the program to install at start-up:
//   RegisterGameContent()  names the game's physics layers, registers every template and both
//                          scenes ("Preload" starts the game); the cards' own templates (their
//                          previews and turrets) come from their files, which it loads.
//   ValidateGameAssets()   the game's part of --validate-assets: loads every card, league,
//                          pseudonym pool and settings file, makes every sound recipe and music
//                          score and finds each sound and loop the game plays among them, reports
//                          each problem (file and field) once on stderr, and returns the number
//                          of problems found (0: all good). The program adds the platform's
//                          checks (sprites) and prints the total.
// Template names in assets are checked against the registered templates for each kind of
// template the game builds so far (see TemplateKinds); names of kinds not built yet are only
// checked to be present and non-empty.
void RegisterGameContent();
int ValidateGameAssets();
