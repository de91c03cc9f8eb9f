#pragma once
// NoticeTemplates: the notice line (see NoticeView) on a canvas of its own, drawn above every
// other screen, built from code at the 1080 x 1920 reference.

// The notice in the scene being built; hidden until there is something to say.
void BuildNoticeScreen();
