#pragma once
// The board's designs name Windows font faces; each is put in place of an
// installed face (IPA Gothic and Mincho) so that the designs keep their
// names. Call once after the application object exists.
//
// Where Qt lets it, each design face becomes another name of its installed
// face (as a face's localized names are), so a font asked for by its design
// name is found at once. A substitution would find it too, but only after
// Qt has asked fontconfig for fallbacks of the unknown name, some
// milliseconds for every face and script, which made up much of the
// start-up. Adding an application font makes Qt forget those names: call
// this again after doing so.
void installFontSubstitutions();
