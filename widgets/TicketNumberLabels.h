#pragma once
// The 72 ticket-number labels of the display window, Form1.lblSeiriNum(1)
// to lblSeiriNum(72), in ascending order. Label 0, the hidden design spare,
// is never touched.
#include <cstdint>

class DisplayWindow;

// Their text colour, 0x00BBGGRR.
void setTicketNumberColor(DisplayWindow& form, int32_t color);
void setTicketNumbersVisible(DisplayWindow& form, bool visible);
