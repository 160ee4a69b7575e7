#pragma once
// The file and folder choosers: Qt's file dialog for one existing file
// with the caller's filters, and in directory mode for a folder.
#include "companion/Dialogs.h"

#include <QFileDialog>

#include <memory>

// "Waveサウンド(*.wav)" with "*.wav" becomes "Waveサウンド(*.wav) (*.wav)";
// several patterns separated by ";" become one space-separated list.
QString qtNameFilter(const FileFilter& filter);

std::unique_ptr<QFileDialog> makeOpenFileDialog(QWidget* owner, const QList<FileFilter>& filters, const QString& title);
std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* owner, const QString& prompt);

// The chosen file or folder, with native separators; empty unless accepted.
QString chosenPath(const QFileDialog& dialog);
