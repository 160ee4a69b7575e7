#!/usr/bin/env python3
"""Writes a large synthetic GTFS-JP feed (a folder of .txt tables) for
measuring hy3 from-gtfs: 350 routes in the mix of a large real operator's
feed, about 8.5 MB, replicated REPLICAS times under other ids.

  python3 tests/bench/gtfs/make-feed.py OUT_DIR [REPLICAS]

Route ids are mostly not board numbers (104300, 36_1201, 300A, 25000-1)
and a few are (1 to 99999); each route runs trips in both directions
(direction_id 0 and 1), most with one stop pattern, some with two
(jp_pattern_id), on weekdays and on Saturdays and holidays. Stops are in
zones of their own; fare_rules.txt prices every zone pair a route rides,
both ways. Every name is ours. The same arguments write the same bytes."""
import os
import random
import sys

ROUTES = 350
TRIPS_PER_DIRECTION = 10


def route_id(r, replica):
    kinds = [str(104300 + r), "36_%d" % (1200 + r), "%dA" % (300 + r), "25000-%d" % r, str(r + 1)]
    rid = kinds[r % len(kinds)] if r % 7 else str(r + 1)
    return rid if replica == 0 else "%s.r%d" % (rid, replica)


def write_feed(out, replicas):
    rng = random.Random(20250401)
    tables = {name: [header] for name, header in [
        ("agency.txt", "agency_id,agency_name,agency_url,agency_timezone,agency_lang"),
        ("routes.txt", "route_id,agency_id,route_short_name,route_long_name,route_type"),
        ("stops.txt", "stop_id,stop_name,stop_lat,stop_lon,zone_id"),
        ("trips.txt", "route_id,service_id,trip_id,trip_headsign,direction_id,jp_pattern_id"),
        ("stop_times.txt", "trip_id,arrival_time,departure_time,stop_id,stop_sequence,pickup_type,drop_off_type"),
        ("fare_attributes.txt", "fare_id,price,currency_type,payment_method,transfers"),
        ("fare_rules.txt", "fare_id,route_id,origin_id,destination_id,contains_id"),
        ("calendar.txt", "service_id,monday,tuesday,wednesday,thursday,friday,saturday,sunday,start_date,end_date"),
        ("calendar_dates.txt", "service_id,date,exception_type"),
    ]}
    tables["agency.txt"].append("bench,青葉台交通（架空）,https://example.invalid/,Asia/Tokyo,ja")
    tables["calendar.txt"] += ["平日,1,1,1,1,1,0,0,20250401,20260331", "土休日,0,0,0,0,0,1,1,20250401,20260331"]
    tables["calendar_dates.txt"] += ["平日,20250505,2", "土休日,20250505,1"]
    for d in range(1, 60):
        tables["fare_attributes.txt"].append("F%d,%d,JPY,0,0" % (d, 150 + 20 * d))
    for replica in range(replicas):
        for r in range(ROUTES):
            rid = route_id(r, replica)
            stops = 10 + rng.randrange(13)
            tables["routes.txt"].append("%s,bench,%s,第%d系統 駅前 - 団地,3" % (rid, rid.split(".")[0], r + 1))
            ids = ["%s_S%d" % (rid, k) for k in range(stops)]
            for k, sid in enumerate(ids):
                tables["stops.txt"].append("%s,停留所%d-%d,35.%06d,139.%06d,%s_Z%d" % (
                    sid, r + 1, k + 1, rng.randrange(10 ** 6), rng.randrange(10 ** 6), rid, k))
            for a in range(stops):
                for b in range(stops):
                    if a != b:
                        tables["fare_rules.txt"].append("F%d,%s,%s_Z%d,%s_Z%d," % (abs(a - b), rid, rid, a, rid, b))
            patterns = [list(range(stops))]
            if r % 8 == 0:
                patterns.append(list(range(0, stops - 3)))
            for direction in (0, 1):
                for t in range(TRIPS_PER_DIRECTION):
                    pattern = t % len(patterns)
                    calls = patterns[pattern] if direction == 0 else list(reversed(patterns[pattern]))
                    trip = "%s_%d_%02d" % (rid, direction, t)
                    service = "平日" if t % 3 else "土休日"
                    tables["trips.txt"].append("%s,%s,%s,%s,%d,%s_P%d%d" % (
                        rid, service, trip, "団地" if direction == 0 else "駅前", direction, rid, direction, pattern))
                    minute = 6 * 60 + t * 70 + direction * 35
                    for seq, k in enumerate(calls):
                        clock = "%02d:%02d:00" % (minute // 60, minute % 60)
                        tables["stop_times.txt"].append("%s,%s,%s,%s,%d,0,0" % (trip, clock, clock, ids[k], seq + 1))
                        minute += 2 + rng.randrange(3)
    os.makedirs(out, exist_ok=True)
    for name, lines in tables.items():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="") as f:
            f.write("\r\n".join(lines) + "\r\n")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    write_feed(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 1)
