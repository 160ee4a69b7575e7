#pragma once
// Qt's own texts (the standard buttons, the file chooser, the command
// line's help) in Japanese, whatever the system's locale: the board's
// interface is Japanese throughout. Call once after the application object
// exists. Gives the installed translator, owned by the application, or
// nullptr when Qt's Japanese translation is not installed, which leaves
// Qt's texts in English.
class QTranslator;

QTranslator* installQtTranslations();
