#pragma once
// Every route of a feed as boards, from tables read once: one board for
// each direction of a route that has trips, each under a route number of
// its own. A route id that is a number from 1 to 99999 is the number of its
// route's first board; every other board takes the lowest free number from
// a starting one (1000 unless told), in the order of routes.txt and then of
// directions, so the same feed is numbered the same way every time. A
// board refused for its trips keeps its number, so that the others' do not
// depend on it; a route without trips is listed, refused, without one.
//
// For a program: read the feed with GtfsFeedData(feed, nullptr, withDate),
// planBoards() lists the boards with their numbers, trips, stops and first
// departures before anything is written; importBoards() writes the chosen
// ones, reporting each to a callback that can stop it.
#include "tools/hy3/GtfsBoardFiles.h"
#include "tools/hy3/GtfsImport.h"

#include <functional>
#include <optional>
#include <vector>

struct WholeFeedRequest {
    ImportRequest options;              // its trip choice and fare rules apply to every board; route and trip id unused
    int numberFrom = kFirstFreeNumber;  // where numbers given to boards start

    static constexpr int kFirstFreeNumber = 1000;
};

struct PlannedBoard {
    int number = 0;  // 0 when the board gets none (it is refused)
    GtfsRoute route;
    QString direction;  // direction_id of its trips, "" when they give none
    // The trip taken, unless refused.
    QString tripId;
    QString headsign;
    int stops = 0;
    int firstDeparture = -1;  // seconds after midnight
    std::optional<GtfsError> refusal;
    bool ofTrips = true;  // false for a route without trips, or given twice: no board, no number
};

// The boards of every route in data, in order.
std::vector<PlannedBoard> planBoards(const GtfsFeedData& data, const WholeFeedRequest& request);

enum class BoardResult { Imported, Warned, Refused };

struct BoardOutcome {
    PlannedBoard board;
    BoardResult result = BoardResult::Refused;
    QString message;    // the refusal, or the warnings, one line
    QStringList files;  // the files written
};

// Called after each board with the boards done so far and the count;
// returning false stops the import before the next board.
using BoardProgress = std::function<bool(size_t done, size_t total, const BoardOutcome& last)>;

struct WholeFeedResult {
    std::vector<BoardOutcome> boards;  // in the order given, up to where it stopped
    bool stopped = false;
};

// Imports each board and writes its files into folder, those of several
// boards together, all of them or none; a refused board writes nothing. A
// board is reported once its files are made; they are all written when the
// call returns. A file that cannot be written ends the import (GtfsError
// naming it); the files of the batches written before stay.
WholeFeedResult importBoards(const GtfsFeedData& data, const std::vector<PlannedBoard>& boards,
                             const WholeFeedRequest& request, const BoardPlace& place,
                             const BoardProgress& progress = {});
