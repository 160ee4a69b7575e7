#pragma once
// The display window's 72 ticket-number labels, all at once.
#include <cstdint>

class DisplayWindow;

// Their text colour, 0x00BBGGRR.
void setTicketNumberColor(DisplayWindow& form, int32_t color);
void setTicketNumbersVisible(DisplayWindow& form, bool visible);
