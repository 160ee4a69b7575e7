#pragma once
// Qt's own texts and dialogs (the standard buttons, the file chooser, its
// dates) in Japanese, whatever the system's locale: the board's interface
// is Japanese throughout.
class QFileDialog;
class QTranslator;

// Loads Qt's Japanese translation and makes Japanese the application's
// default locale (names of file types, numbers and dates that Qt's widgets
// format). Call once after the application object exists. Gives the
// installed translator, owned by the application, or nullptr when Qt's
// Japanese translation is not installed, which leaves Qt's texts in English.
QTranslator* installQtTranslations();

// Qt's own file dialog (DontUseNativeDialog) made fit for Japanese: its
// detail view shows sizes and dates in Japanese (Qt formats them in the
// system's locale, English under LANG=C.UTF-8), and once shown its side bar and
// its date column are wide enough for what they show. Call after the
// dialog is made.
void localizeFileDialog(QFileDialog& dialog);
