#pragma once
// The settings file <program>.in4. For now only the two steps that start-up
// and shutdown call; they do nothing until the settings file is built, so
// the built-in defaults stay in force and nothing is written.
namespace mdlIniIo {

// Reads the settings file and pushes the stored values into the windows.
void LoadIni();
// Writes every setting to the settings file.
void SaveIni();

}  // namespace mdlIniIo

using mdlIniIo::LoadIni;
using mdlIniIo::SaveIni;
