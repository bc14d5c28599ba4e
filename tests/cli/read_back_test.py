"""The CSV and JSON forms of both worked examples, read back with Python's
own csv and json modules, give the rows and values of the text reports."""
import csv
import decimal
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

PROGRAM = sys.argv[1]
SOURCE = sys.argv[2]
FIXTURES = os.path.join(SOURCE, "tests", "fixtures")


def run(*arguments, cwd):
    done = subprocess.run([PROGRAM, *arguments], cwd=cwd, capture_output=True, check=False)
    assert done.returncode == 0, done.stderr.decode()
    return done.stdout.decode("utf-8")


def report_rows(path, columns):
    """The rows of a text report with `columns` columns, split at " | "."""
    with open(path, encoding="cp866", newline="\r\n") as report:
        lines = [line.rstrip("\r\n") for line in report]
    rows = [[cell.strip() for cell in line.split("|")] for line in lines if line.count("|") == columns - 1]
    return rows[1:]  # past the column titles


class ReadBack(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp()
        shutil.copy(os.path.join(SOURCE, "examples", "plant", "sample.dat"), self.work)
        shutil.copy(os.path.join(FIXTURES, "app", "calendar_sample.dat"), self.work)

    def tearDown(self):
        shutil.rmtree(self.work)

    def assert_values(self, values, texts, decimals):
        """The values rounded as the report rounds them (halves away from zero)."""
        for value, text, places in zip(values, texts, decimals):
            exact = decimal.Decimal(repr(float(value)))
            rounded = exact.quantize(decimal.Decimal(1).scaleb(-places), rounding=decimal.ROUND_HALF_UP)
            self.assertEqual(str(rounded), text)

    def test_schedule(self):
        report = report_rows(os.path.join(FIXTURES, "schedule", "worked_example.rez"), 7)
        events = [row for row in report if len(row) == 7]
        table = list(csv.reader(io.StringIO(run("schedule", "sample.dat", "--format", "csv", "-o", "-", cwd=self.work), newline="")))
        self.assertEqual(table[0], ["N апп.", "НАЗ. АПП.", "N прод.", "НАЗВ.  ПРОДУКТА", "N п/т", "НАРАБОТ.", "РЕМ.", "ВЫХ.ПАРТ", "СУТКИ"])
        document = json.loads(run("schedule", "sample.dat", "--format", "json", "-o", "-", cwd=self.work))
        self.assertEqual(document["ProductNames"], ["A", "B"])
        self.assertEqual(document["ApparatusNames"], ["R1", "F1", "F2"])
        self.assertEqual(len(table) - 1, len(events))
        self.assertEqual(len(document["Events"]), len(events))
        for expected, record, event in zip(events, table[1:], document["Events"]):
            name, product, batch, hours, code, release, day = expected
            self.assertEqual([record[1], record[3], record[4], record[6]], [name, product, batch, code])
            self.assert_values([record[5], record[7], record[8]], [hours, release, day], [2, 2, 1])
            self.assertEqual(document["ApparatusNames"][event["Apparatus"] - 1], name)
            self.assertEqual([event["ApparatusName"], event["ProductName"], str(event["Batch"]), event["Event"]], [name, product, batch, code])
            self.assert_values([event["RunHours"], event["ReleaseTime"], event["ReleaseDay"]], [hours, release, day], [2, 2, 1])
        closing = report_rows(os.path.join(FIXTURES, "schedule", "worked_example.rez"), 2)
        self.assertEqual([[a["ApparatusName"], f"{a['RunHours']:.2f}"] for a in document["RunHoursAfter"]], closing)

    def test_calendar(self):
        batches = report_rows(os.path.join(FIXTURES, "calendar", "sample.re"), 6)
        table = list(csv.reader(io.StringIO(run("calendar", "calendar_sample.dat", "--format", "csv", "-o", "-", cwd=self.work), newline="")))
        self.assertEqual(table[0], ["N прод.", "НАЗВ.  ПРОДУКТА", "N п/т", "ВХ. ПАРТ", "СУТ-ВХ", "ВЫХ.ПАРТ", "СУТ-ВЫХ"])
        run("calendar", "calendar_sample.dat", "--format", "json", cwd=self.work)
        with open(os.path.join(self.work, "calendar_sample.re.json"), encoding="utf-8") as file:
            document = json.load(file)
        self.assertEqual(len(table) - 1, len(batches))
        self.assertEqual(len(document["Batches"]), len(batches))
        for expected, record, batch in zip(batches, table[1:], document["Batches"]):
            product, number, *times = expected
            self.assertEqual(record[1:3], [product, number])
            self.assert_values(record[3:], times, [2, 1, 2, 1])
            self.assertEqual([batch["ProductName"], str(batch["Batch"])], [product, number])
            self.assert_values([batch["LoadTime"], batch["LoadDay"], batch["ReleaseTime"], batch["ReleaseDay"]], times, [2, 1, 2, 1])
        # The full value, not the report's rounded text: 18 hours of a fund of 24 are 0.75 days.
        self.assertEqual(document["Batches"][0]["ReleaseDay"], 0.75)
        self.assertEqual(table[1][6], "0.75")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
