#pragma once
// Keeps the sound text boxes to paths the sound player can play (see
// sound/SoundPath.h), so that such a path is never taken silently.
#include <QString>

class QLineEdit;

// False, after a message naming the path and what is wrong with it, when
// the player cannot play path.
bool acceptSoundPath(const QString& path);

// What is typed into box is checked when the typing ends (Return, or
// leaving the box): a path that cannot play is refused with a message and
// the box gets back what it held before. Text set from code is left alone.
void guardSoundPathBox(QLineEdit* box);
