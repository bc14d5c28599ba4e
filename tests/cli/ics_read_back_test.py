"""The iCalendar file of the dated sample plant, read by an independent
parser (python3-icalendar): one event per repair at the hand-checked local
times, with the UIDs that a recomputed plan keeps."""
import datetime
import os
import subprocess
import sys
import tempfile
import unittest

import icalendar

PROGRAM = sys.argv[1]
SOURCE = sys.argv[2]
EXAMPLES = os.path.join(SOURCE, "examples", "plant")


def ics(cwd, stamp):
    done = subprocess.run([PROGRAM, "schedule", os.path.join(EXAMPLES, "dated.dat"), "--format",
                           "ics", "-o", "-"], cwd=cwd, capture_output=True, check=False,
                          env={"PATH": "/usr/bin:/bin", "SOURCE_DATE_EPOCH": stamp})
    assert done.returncode == 0, done.stderr.decode()
    return done.stdout


class IcsReadBack(unittest.TestCase):
    def test_events_times_and_uids(self):
        with tempfile.TemporaryDirectory() as work:
            first = ics(work, "1800000000")
            again = ics(work, "1900000000")
        self.assertTrue(all(line.endswith(b"\r") for line in first.split(b"\n")[:-1]))
        self.assertTrue(all(len(line) <= 76 for line in first.split(b"\n")), "folded at 75 octets")
        calendar = icalendar.Calendar.from_ical(first)
        events = calendar.walk("VEVENT")
        self.assertEqual(len(events), 18)
        by_uid = {str(event["UID"]): event for event in events}
        self.assertEqual(len(by_uid), 18, "UIDs are unique")
        # R1's first service after batch 1 of A: 30 h = 3 working days of
        # 8 h and 6 h from Monday 11.01.2027 08:00.
        first_service = by_uid["dated-A1-TO-1@batchplan"]
        self.assertEqual(first_service.decoded("DTSTART"), datetime.datetime(2027, 1, 14, 14, 0))
        self.assertIsNone(first_service.decoded("DTSTART").tzinfo, "floating local time")
        self.assertEqual(str(first_service["SUMMARY"]), "TO R1")
        self.assertIn("Наработка: 110 ч", str(first_service["DESCRIPTION"]))
        self.assertIn("Продукт: A\nПартия: 1", str(first_service["DESCRIPTION"]))
        # After batch 13 of B, released 3 h late (the filters' repairs take
        # time): 245 h is working day 30 at 5 h.
        f1_capital = by_uid["dated-A2-KP-1@batchplan"]
        self.assertEqual(f1_capital.decoded("DTSTART"), datetime.datetime(2027, 2, 22, 13, 0))
        # It takes 10 h, to 255 h: working day 31 at 7 h, past the holiday.
        self.assertEqual(f1_capital.decoded("DTEND"), datetime.datetime(2027, 2, 24, 15, 0))
        self.assertIn("Длительность: 10 ч", str(f1_capital["DESCRIPTION"]))
        self.assertNotIn("DTEND", first_service, "a service that takes no time")
        # 258 + 6 h: the end of working day 32, the second after the holiday
        # 23.02.2027.
        r1_service = by_uid["dated-A1-TO-6@batchplan"]
        self.assertEqual(r1_service.decoded("DTSTART"), datetime.datetime(2027, 2, 25, 16, 0))
        # Made again later: the same UIDs and events, a new stamp.
        later = icalendar.Calendar.from_ical(again).walk("VEVENT")
        self.assertEqual([str(e["UID"]) for e in later], [str(e["UID"]) for e in events])
        self.assertEqual([e.decoded("DTSTART") for e in later],
                         [e.decoded("DTSTART") for e in events])
        self.assertNotEqual(first, again)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
