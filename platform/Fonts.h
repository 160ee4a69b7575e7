#pragma once
// The board's designs name Windows font faces; each is put in place of an
// installed face (IPA Gothic and Mincho) so that the designs keep their
// names. Call once after the application object exists.
void installFontSubstitutions();
