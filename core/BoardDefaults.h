#pragma once
// The board's own start-up settings: blanking the 72 fare cells, writing
// the ticket-number labels above them for a numbering mode, and the
// built-in defaults of the ticket-number options and panel pictures.
#include <QString>

// Blanks the 72 fare cells, in ascending order: every fare cell shows only
// its dim row.
void blankFareCells();

// Writes the display window's ticket-number labels 1..72 for one of the
// twelve numbering modes (the positions of the options' numbering list):
//   0: 1, 2 .. 72           1: 0, 1 .. 71
//   2..11 in pairs: label 1 carries the pair's word ("な し", "無 券",
//   "券なし", "券無し", nothing); labels 2..72 carry 1..71 in the even mode
//   and 2..72 in the odd one.
// Numbers are written in full-width digits, with a leading zero on one-digit
// numbers when zero is set. Label 1 takes the numeral face in modes 0 and 1
// and a Gothic face otherwise, as it may carry a word. Any other mode only
// sets label 1's face (and, above 11, empties its caption).
// A failure is shown in an error box; labels already written stay written.
void writeTicketNumberLabels(int mode, bool zero);

// The built-in defaults, set before the settings file is read: the
// ticket-number labels shown (Options::ticketNumbersShown), their
// colours white / pale green / pale green for backlight OFF / ON1 / ON2,
// numbering mode 0 without zeros, and the built-in panel picture (the
// display window's backlight-off picture) as the display window's
// background and in the two other picture slots.
void applyDefaults();

// The text of a ticket number: "00"-padded when zero is set, in full-width
// digits (5 -> "５", or "０５" with zero; 12 -> "１２").
QString ticketNumberText(int number, bool zero);
