#pragma once
// Fontconfig's set-up, reading its configuration files and font caches, is
// a good part of a first font use and needs no window system. Started on a
// thread of its own before the application object, it runs while Qt
// connects to the display; the first font use waits for it.
//
// Call startFontConfigPreload() first in main; installFontSubstitutions()
// waits for it.
void startFontConfigPreload();

// Returns once the set-up has ended (at once when none was started).
void awaitFontConfigPreload();
